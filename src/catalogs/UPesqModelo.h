#pragma once

#include "catalogs/CatalogSearchForm.h"

class TDmAssistencia;

/// Search dialog of the models catalog (MODELO).
class TFPesqModelo : public CatalogSearchForm
{
    Q_OBJECT

public:
    explicit TFPesqModelo(TDmAssistencia &dm, QWidget *parent = nullptr);

protected:
    CatalogEditForm *createEditForm() override;

private:
    TDmAssistencia &m_dm;
};
