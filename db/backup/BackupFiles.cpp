/*
 * Names backup files and keeps a JSON manifest beside each one, which is what makes a backup count
 * as usable. The backup's path is the only link between the two: writing and reading both derive
 * the manifest's path from it. Listing a folder goes through the manifests, so a backup file
 * without a readable, verified one does not appear.
 */
#include "backup/BackupFiles.h"

#include "platform/fb/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace dbbackup {

namespace {

// Shared by naming, manifest paths and the folder search, which must agree for a backup to be
// found again.
const QString kSuffix = QStringLiteral(".fbk.zst");

} // namespace

qint64 BackupRecord::rows() const
{
    qint64 total = 0;
    for (const qint64 count : counts)
        total += count;
    return total;
}

// Reduces a database path or connection string to a short name for files: "C:\Dados\Loja.2024.GDB"
// gives "loja". The cut after the last colon handles "servidor:loja.fdb", which has no slash, and
// the name ends at its first dot.
QString backupPrefix(const QString &database)
{
    QString path = database;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString base = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    base = base.mid(base.lastIndexOf(QLatin1Char(':')) + 1);
    base = base.left(base.indexOf(QLatin1Char('.')) < 0 ? base.size() : base.indexOf(u'.'));
    // Accented letters and spaces are dropped, not replaced, so "são joão" becomes "sojoo". A name
    // left empty falls back to "banco".
    base = base.toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9_-]")));
    return base.isEmpty() ? QStringLiteral("banco") : base;
}

// Prefix "loja", 1 May 2024 at 08:30:00 and sequence 2 give "loja-20240501-083000-2.fbk.zst"; a
// sequence of 1 or less adds no number.
QString backupFileName(const QString &folder, const QString &prefix, const QDateTime &moment,
                       int sequence)
{
    const QString stamp = moment.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = sequence > 1 ? QStringLiteral("-%1").arg(sequence) : QString();
    return QDir(folder).filePath(QStringLiteral("%1-%2%3%4").arg(prefix, stamp, suffix, kSuffix));
}

// "loja.fbk.zst" becomes "loja.json"; a name without the suffix just gets ".json" added.
QString manifestPathFor(const QString &backupFile)
{
    QString path = backupFile;
    if (path.endsWith(kSuffix))
        path.chop(kSuffix.size());
    return path + QStringLiteral(".json");
}

// Marks the backup as verified whatever the record holds, so call it only after the check has
// passed.
void writeManifest(const BackupRecord &record)
{
    QJsonObject tables;
    for (auto it = record.counts.cbegin(); it != record.counts.cend(); ++it)
        tables.insert(it.key(), it.value());
    const QJsonObject json{{QStringLiteral("arquivo"), QFileInfo(record.file).fileName()},
                           {QStringLiteral("banco"), record.database},
                           {QStringLiteral("momento"), record.moment.toString(Qt::ISODate)},
                           {QStringLiteral("tamanho"), record.size},
                           {QStringLiteral("copiaMs"), record.backupMs},
                           {QStringLiteral("verificacaoMs"), record.verifyMs},
                           {QStringLiteral("verificada"), true},
                           {QStringLiteral("tabelas"), tables}};
    // QSaveFile puts the file in place only at commit(), so a failed write leaves no half-written
    // manifest.
    QSaveFile file(manifestPathFor(record.file));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0
        || !file.commit())
        throw fb::Error(QStringLiteral("Não foi possível gravar %1: %2")
                            .arg(file.fileName(), file.errorString()));
}

std::optional<BackupRecord> readManifest(const QString &backupFile)
{
    QFile file(manifestPathFor(backupFile));
    // Anything above 1 MiB (1 << 20 bytes) is refused before it is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1 << 20)
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    // Broken JSON yields an empty object, so it ends here too, like a missing mark.
    if (!json.value(QStringLiteral("verificada")).toBool())
        return std::nullopt;
    BackupRecord record;
    record.file = backupFile;
    record.database = json.value(QStringLiteral("banco")).toString();
    record.moment
        = QDateTime::fromString(json.value(QStringLiteral("momento")).toString(), Qt::ISODate);
    // Numbers come back as doubles, exact for whole values up to 2^53.
    record.size = qint64(json.value(QStringLiteral("tamanho")).toDouble());
    record.backupMs = qint64(json.value(QStringLiteral("copiaMs")).toDouble());
    record.verifyMs = qint64(json.value(QStringLiteral("verificacaoMs")).toDouble());
    const QJsonObject tables = json.value(QStringLiteral("tabelas")).toObject();
    for (auto it = tables.constBegin(); it != tables.constEnd(); ++it)
        record.counts.insert(it.key(), qint64(it.value().toDouble()));
    if (!record.moment.isValid() || record.counts.isEmpty())
        return std::nullopt;
    return record;
}

QList<BackupRecord> backupsIn(const QString &folder, const QString &prefix)
{
    QList<BackupRecord> records;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({prefix + QStringLiteral("-*") + kSuffix}, QDir::Files)) {
        if (std::optional<BackupRecord> record = readManifest(dir.filePath(name)))
            records.append(*record);
    }
    // Newest first; backups of the same moment have no fixed order among themselves.
    std::sort(records.begin(), records.end(),
              [](const BackupRecord &a, const BackupRecord &b) { return a.moment > b.moment; });
    return records;
}

} // namespace dbbackup
