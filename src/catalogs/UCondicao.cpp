/*
 * Supplies the shared edit form with the conditions' specification, dataset and transaction.
 */
#include "catalogs/UCondicao.h"

#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"

TFCondicao::TFCondicao(TDmAssistencia &dm, QWidget *parent)
    : CatalogEditForm(catalogs::condicoes(), *dm.QCondicao, dm.TSCadSimples(), parent)
{
}
