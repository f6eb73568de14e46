/*
 * Fills in the connection parameters for a database, with user and password from ISC_USER and
 * ISC_PASSWORD when those are set.
 */
#include "upgrade/ToolConnection.h"

namespace dbupgrade {

fb::ConnectParams toolConnection(const QString &database)
{
    fb::ConnectParams params;
    params.database = database;
    params.user = qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
    params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
    return params;
}

} // namespace dbupgrade
