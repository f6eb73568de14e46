#pragma once

#include "catalogs/CatalogSearchForm.h"

class TDmAssistencia;

/// Search dialog of the labour catalog (MAODEOBRA), with its suggested price.
class TFPesqMO : public CatalogSearchForm
{
    Q_OBJECT

public:
    explicit TFPesqMO(TDmAssistencia &dm, QWidget *parent = nullptr);

protected:
    CatalogEditForm *createEditForm() override;

private:
    TDmAssistencia &m_dm;
};
