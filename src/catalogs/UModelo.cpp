/*
 * Binds the shared catalog edit form to the models spec, QModelo and TSCadSimples().
 */
#include "catalogs/UModelo.h"

#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"

TFModelo::TFModelo(TDmAssistencia &dm, QWidget *parent)
    : CatalogEditForm(catalogs::modelos(), *dm.QModelo, dm.TSCadSimples(), parent)
{
}
