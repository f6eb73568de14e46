#pragma once

#include "catalogs/CatalogEditForm.h"

class TDmAssistencia;

/// Edit dialog of one entry of the models catalog (MODELO).
class TFModelo : public CatalogEditForm
{
    Q_OBJECT

public:
    explicit TFModelo(TDmAssistencia &dm, QWidget *parent = nullptr);
};
