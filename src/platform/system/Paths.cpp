#include "Paths.h"

#include <QCoreApplication>

namespace sys {

QString programFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("DORVANE_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath();
}

QString configFolder()
{
    return programFolder() + QStringLiteral("/configuracoes");
}

QString reportsFolder()
{
    return programFolder() + QStringLiteral("/Relatorios");
}

} // namespace sys
