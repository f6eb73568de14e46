/*
 * Binds the shared search form to the labour catalog; its editor, TFMO, works on the same
 * QMaodeObra dataset.
 */
#include "catalogs/UPesqMO.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/UMO.h"

#include "data/UDmAssistencia.h"

TFPesqMO::TFPesqMO(TDmAssistencia &dm, QWidget *parent)
    : CatalogSearchForm(catalogs::maoDeObra(), *dm.QMaodeObra, dm.TSCadSimples(), parent)
    , m_dm(dm)
{
}

CatalogEditForm *TFPesqMO::createEditForm()
{
    return new TFMO(m_dm, this);
}
