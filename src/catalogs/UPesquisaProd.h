/*
 * Fixes ProductSearchForm to the layout without a photo; the rest of the search comes from the
 * base class.
 */
#pragma once

#include "catalogs/ProductSearchForm.h"

/// The plain product search window.
class TFPesquisaProd : public ProductSearchForm
{
    Q_OBJECT

public:
    TFPesquisaProd(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr)
        : ProductSearchForm(dm, aux, PhotoPanel::None, parent)
    {
    }
};
