#pragma once

#include "catalogs/CatalogEditForm.h"

class TDmAssistencia;

/// Edit dialog of one entry of the brands catalog (MARCA).
class TFMarcas : public CatalogEditForm
{
    Q_OBJECT

public:
    explicit TFMarcas(TDmAssistencia &dm, QWidget *parent = nullptr);
};
