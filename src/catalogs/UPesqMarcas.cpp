/*
 * Binds the shared search form to the brands catalog; its editor, TFMarcas, works on the same
 * QMarcas dataset.
 */
#include "catalogs/UPesqMarcas.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/UMarcas.h"

#include "data/UDmAssistencia.h"

TFPesqMarcas::TFPesqMarcas(TDmAssistencia &dm, QWidget *parent)
    : CatalogSearchForm(catalogs::marcas(), *dm.QMarcas, dm.TSCadSimples(), parent)
    , m_dm(dm)
{
}

CatalogEditForm *TFPesqMarcas::createEditForm()
{
    return new TFMarcas(m_dm, this);
}
