/*
 * Supplies the shared edit form with the equipment specification, dataset and transaction.
 */
#include "catalogs/UEquipamentos.h"

#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"

TFEquipamentos::TFEquipamentos(TDmAssistencia &dm, QWidget *parent)
    : CatalogEditForm(catalogs::equipamentos(dm), *dm.QEquipamentos, dm.TSCadSimples(), parent)
{
}
