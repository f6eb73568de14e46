#pragma once

#include "backup/DatabaseBackup.h"

namespace dbbackup {

/// What a restore did: the database restored and, when one was there before,
/// the name the old file keeps.
struct RestoreResult
{
    TableCounts counts;
    QString previousFile;
};

/// Restores \a backupFile as the local database \a target without ever
/// writing over it in place: the backup is restored beside it, verified
/// against its manifest, and only then, when nobody is connected to \a target,
/// the old file is renamed to TARGET.anterior-AAAAMMDD-HHMMSS and the restored
/// one takes its name. \a connected lists who is connected to \a target (the
/// database's other connections); while it is not empty the restore refuses,
/// naming them. Throws fb::Error; \a target is then as it was.
RestoreResult restoreDatabase(const QString &backupFile, const QString &target,
                              const std::function<QStringList()> &connected,
                              const BackupObserver &observer = {});

/// Who is connected to the local database \a path, as
/// SchemaUpgrade::otherConnections() says it; empty for a file nobody has open.
QStringList connectionsTo(const QString &path);

} // namespace dbbackup
