#pragma once

#include "catalogs/CatalogEditForm.h"

class TDmAssistencia;

/// Edit dialog of one entry of the labour catalog (MAODEOBRA), with its suggested price.
class TFMO : public CatalogEditForm
{
    Q_OBJECT

public:
    explicit TFMO(TDmAssistencia &dm, QWidget *parent = nullptr);
};
