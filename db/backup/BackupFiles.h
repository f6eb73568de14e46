#pragma once

#include "backup/GbakLog.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace dbbackup {

/// A verified backup as its folder keeps it: the compressed gbak file
/// (NAME.fbk.zst) and beside it its manifest (NAME.json) with the moment, the
/// database, the size and the rows per table that the verification matched.
/// Only a verified backup gets its final name and its manifest.
struct BackupRecord
{
    QString file;
    QString database;
    QDateTime moment;
    qint64 size = 0;
    TableCounts counts;
    qint64 backupMs = 0;
    qint64 verifyMs = 0;

    qint64 rows() const;
};

/// "velmaro" for ".../velmaro.gdb" or "server:/srv/velmaro.fdb": the start of
/// every backup name of that database, so folders can hold several.
QString backupPrefix(const QString &database);
/// FOLDER/PREFIX-AAAAMMDD-HHMMSS.fbk.zst; a second backup of the same second
/// (\a sequence 2, 3...) ends in -2, -3...
QString backupFileName(const QString &folder, const QString &prefix, const QDateTime &moment,
                       int sequence = 1);
QString manifestPathFor(const QString &backupFile);

/// Writes the manifest through a temporary file and a rename. Throws fb::Error.
void writeManifest(const BackupRecord &record);
/// The manifest beside \a backupFile; nullopt when there is none or it cannot be read.
std::optional<BackupRecord> readManifest(const QString &backupFile);

/// The verified backups of \a prefix in \a folder, newest first.
QList<BackupRecord> backupsIn(const QString &folder, const QString &prefix);

} // namespace dbbackup
