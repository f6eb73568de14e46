#pragma once

#include "catalogs/CatalogEditForm.h"

class TDmAssistencia;

/// Edit dialog of one entry of the order conditions catalog (CONDICAO).
class TFCondicao : public CatalogEditForm
{
    Q_OBJECT

public:
    explicit TFCondicao(TDmAssistencia &dm, QWidget *parent = nullptr);
};
