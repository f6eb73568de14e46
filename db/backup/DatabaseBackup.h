#pragma once

#include "backup/BackupFiles.h"
#include "backup/BackupRotation.h"

#include <QString>

#include <functional>

namespace fb {
struct ConnectParams;
}

namespace dbbackup {

/// What a backup or a restore tells while it runs, and how it is asked to stop.
struct BackupObserver
{
    std::function<void(const QString &text)> progress;
    /// Asked about five times a second; true stops the work, which then fails
    /// ("Interrompido.") and leaves nothing behind.
    std::function<bool()> stopRequested;
};

/// Backs up \a source (a local file or a server's "host:path") into \a folder
/// while others keep working: gbak reads the database in one snapshot
/// transaction, its stream goes through zstd into a temporary file, and the
/// backup is verified by restoring it into a temporary database in the folder
/// and counting the rows of every table against what gbak read. Only then it
/// gets its final name and its manifest, and the folder is rotated. Throws
/// fb::Error (Portuguese, with gbak's or zstd's words) when anything fails,
/// leaving no backup behind.
BackupRecord backupDatabase(const fb::ConnectParams &source, const QString &folder,
                            const Rotation &rotation, const BackupObserver &observer = {});

/// Restores \a backupFile into a new local database \a target (which must not
/// exist) and checks its rows per table against \a expected (against what the
/// restore read, when \a expected is empty). Throws fb::Error and removes
/// \a target when the file is damaged or a count differs.
TableCounts restoreAndVerify(const QString &backupFile, const QString &target,
                             const TableCounts &expected, const BackupObserver &observer = {});

/// Rows of every table of a database, read in one transaction.
TableCounts countRows(const fb::ConnectParams &database);

/// Deletes the backups of \a prefix in \a folder that \a rotation does not
/// keep on \a today; returns the files deleted.
QStringList rotateFolder(const QString &folder, const QString &prefix, const Rotation &rotation,
                         const QDate &today);

} // namespace dbbackup
