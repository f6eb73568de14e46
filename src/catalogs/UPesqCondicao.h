#pragma once

#include "catalogs/CatalogSearchForm.h"

class TDmAssistencia;

/// Search dialog of the order conditions catalog (CONDICAO).
class TFPesqCondicao : public CatalogSearchForm
{
    Q_OBJECT

public:
    explicit TFPesqCondicao(TDmAssistencia &dm, QWidget *parent = nullptr);

protected:
    CatalogEditForm *createEditForm() override;

private:
    TDmAssistencia &m_dm;
};
