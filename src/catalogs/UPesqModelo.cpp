/*
 * Binds the shared search form to the models catalog; its editor, TFModelo, works on the same
 * QModelo dataset.
 */
#include "catalogs/UPesqModelo.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/UModelo.h"

#include "data/UDmAssistencia.h"

TFPesqModelo::TFPesqModelo(TDmAssistencia &dm, QWidget *parent)
    : CatalogSearchForm(catalogs::modelos(), *dm.QModelo, dm.TSCadSimples(), parent)
    , m_dm(dm)
{
}

CatalogEditForm *TFPesqModelo::createEditForm()
{
    return new TFModelo(m_dm, this);
}
