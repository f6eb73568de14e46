#pragma once

#include "catalogs/CatalogEditForm.h"

class TDmAssistencia;

/// Edit dialog of one entry of the equipment catalog (EQUIPAMENTOS), titled by
/// the configured term.
class TFEquipamentos : public CatalogEditForm
{
    Q_OBJECT

public:
    explicit TFEquipamentos(TDmAssistencia &dm, QWidget *parent = nullptr);
};
