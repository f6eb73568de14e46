/*
 * Binds the shared search form to the equipment catalog, whose spec is built from the data module,
 * and supplies TFEquipamentos as its editor.
 */
#include "catalogs/UPesqEquipamento.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/UEquipamentos.h"

#include "data/UDmAssistencia.h"

TFPesqEquipamento::TFPesqEquipamento(TDmAssistencia &dm, QWidget *parent)
    : CatalogSearchForm(catalogs::equipamentos(dm), *dm.QEquipamentos, dm.TSCadSimples(), parent)
    , m_dm(dm)
{
}

CatalogEditForm *TFPesqEquipamento::createEditForm()
{
    return new TFEquipamentos(m_dm, this);
}
