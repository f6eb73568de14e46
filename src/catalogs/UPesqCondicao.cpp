/*
 * Binds the shared search form to the conditions catalog and keeps the data module so
 * createEditForm() can hand it to TFCondicao.
 */
#include "catalogs/UPesqCondicao.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/UCondicao.h"

#include "data/UDmAssistencia.h"

TFPesqCondicao::TFPesqCondicao(TDmAssistencia &dm, QWidget *parent)
    : CatalogSearchForm(catalogs::condicoes(), *dm.QCondicao, dm.TSCadSimples(), parent)
    , m_dm(dm)
{
}

CatalogEditForm *TFPesqCondicao::createEditForm()
{
    return new TFCondicao(m_dm, this);
}
