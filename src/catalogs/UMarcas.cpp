/*
 * Binds the shared catalog edit form to the brands spec, QMarcas and TSCadSimples().
 */
#include "catalogs/UMarcas.h"

#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"

TFMarcas::TFMarcas(TDmAssistencia &dm, QWidget *parent)
    : CatalogEditForm(catalogs::marcas(), *dm.QMarcas, dm.TSCadSimples(), parent)
{
}
