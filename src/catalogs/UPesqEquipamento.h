#pragma once

#include "catalogs/CatalogSearchForm.h"

class TDmAssistencia;

/// Search dialog of the equipment catalog (EQUIPAMENTOS), titled by the configured term.
class TFPesqEquipamento : public CatalogSearchForm
{
    Q_OBJECT

public:
    explicit TFPesqEquipamento(TDmAssistencia &dm, QWidget *parent = nullptr);

protected:
    CatalogEditForm *createEditForm() override;

private:
    TDmAssistencia &m_dm;
};
