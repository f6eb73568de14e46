#pragma once

#include <QStringList>

class QTextStream;

namespace dbscript {

/// The maintenance commands of dorvane-db: upgrade, check, backup, restore and
/// desk-ini. Each returns the process's exit code; -1 for a command it does
/// not know, 2 for wrong arguments (after the usage was printed by the caller).
int runMaintenanceCommand(const QString &command, const QStringList &args, QTextStream &out,
                          QTextStream &err);

} // namespace dbscript
