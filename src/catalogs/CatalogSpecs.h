#pragma once

#include "catalogs/CatalogSpec.h"

class TDmAssistencia;

/// The five simple catalogs of the service order. The equipment catalog is
/// called by the word the shop configured in CONFASSISTENCIA.EQUIPAMENTO.
namespace catalogs {

CatalogSpec equipamentos(const TDmAssistencia &dm);
CatalogSpec marcas();
CatalogSpec modelos();
CatalogSpec condicoes();
CatalogSpec maoDeObra();

/// The module setting \a column of QConf, or \a fallback when it is empty or
/// the settings are not open.
QString configuredTerm(const TDmAssistencia &dm, const QString &column, const QString &fallback);

} // namespace catalogs
