/*
 * Binds the shared catalog edit form to the labour spec, QMaodeObra and TSCadSimples().
 */
#include "catalogs/UMO.h"

#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"

TFMO::TFMO(TDmAssistencia &dm, QWidget *parent)
    : CatalogEditForm(catalogs::maoDeObra(), *dm.QMaodeObra, dm.TSCadSimples(), parent)
{
}
