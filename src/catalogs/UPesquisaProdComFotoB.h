#pragma once

#include "catalogs/ProductSearchForm.h"

/// The product search with the photo and details below the list.
class TFPesquisaProdComFotoB : public ProductSearchForm
{
    Q_OBJECT

public:
    TFPesquisaProdComFotoB(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr)
        : ProductSearchForm(dm, aux, PhotoPanel::Below, parent)
    {
    }
};
