/*
 * Supplies the table, key column, title and value flag that turn the shared catalog forms into a
 * particular catalog; only the equipment title depends on the settings.
 */
#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"

namespace catalogs {

QString configuredTerm(const TDmAssistencia &dm, const QString &column, const QString &fallback)
{
    // Trimming makes a setting of blanks count as empty, so "  " gives the fallback, while "
    // Aparelhos " gives "Aparelhos".
    const QString term = dm.configuracao(column).toString().trimmed();
    return term.isEmpty() ? fallback : term;
}

CatalogSpec equipamentos(const TDmAssistencia &dm)
{
    return {QStringLiteral("EQUIPAMENTOS"), QStringLiteral("CODEQUIPAMENTO"),
            configuredTerm(dm, QStringLiteral("EQUIPAMENTO"), QStringLiteral("Equipamentos")),
            false};
}

CatalogSpec marcas()
{
    return {QStringLiteral("MARCA"), QStringLiteral("CODMARCA"), QStringLiteral("Marcas"), false};
}

CatalogSpec modelos()
{
    return {QStringLiteral("MODELO"), QStringLiteral("CODMODELO"), QStringLiteral("Modelos"),
            false};
}

CatalogSpec condicoes()
{
    return {QStringLiteral("CONDICAO"), QStringLiteral("CODCONDICAO"),
            QStringLiteral("Condições"), false};
}

CatalogSpec maoDeObra()
{
    // The true flag makes the forms add the VALOR column and the price field.
    return {QStringLiteral("MAODEOBRA"), QStringLiteral("CODMO"), QStringLiteral("Mão de Obra"),
            true};
}

} // namespace catalogs
