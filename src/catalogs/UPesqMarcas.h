#pragma once

#include "catalogs/CatalogSearchForm.h"

class TDmAssistencia;

/// Search dialog of the brands catalog (MARCA).
class TFPesqMarcas : public CatalogSearchForm
{
    Q_OBJECT

public:
    explicit TFPesqMarcas(TDmAssistencia &dm, QWidget *parent = nullptr);

protected:
    CatalogEditForm *createEditForm() override;

private:
    TDmAssistencia &m_dm;
};
