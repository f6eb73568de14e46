#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"

namespace catalogs {

QString configuredTerm(const TDmAssistencia &dm, const QString &column, const QString &fallback)
{
    data::Dataset *conf = dm.QConf;
    if (!conf || !conf->isOpen() || conf->isEmpty())
        return fallback;
    const data::Field *field = conf->findField(column);
    const QString term = field ? field->asString().trimmed() : QString();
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
    return {QStringLiteral("MAODEOBRA"), QStringLiteral("CODMO"), QStringLiteral("Mão de Obra"),
            true};
}

} // namespace catalogs
