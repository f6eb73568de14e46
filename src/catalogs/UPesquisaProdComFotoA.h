#pragma once

#include "catalogs/ProductSearchForm.h"

/// The product search with the photo beside the list.
class TFPesquisaProdComFotoA : public ProductSearchForm
{
    Q_OBJECT

public:
    TFPesquisaProdComFotoA(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr)
        : ProductSearchForm(dm, aux, PhotoPanel::Side, parent)
    {
    }
};
