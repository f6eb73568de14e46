/*
 * Makes a compressed gbak backup, proves it by restoring it, and only then lets it into the folder
 * and rotates the older ones out. The row counts tie the steps together: gbak's log of the backup
 * gives the expected ones, and counting in the restored database gives the found ones. Work in
 * progress lives in a temporary folder inside the backup folder, which disappears when
 * backupDatabase returns or throws. Errors travel as fb::Error, with gbak's own log lines added
 * before the folder holding that log is gone.
 */
#include "backup/DatabaseBackup.h"

#include "backup/ToolPipeline.h"
#include "upgrade/ToolConnection.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dbbackup {

namespace {

QString readLog(const QString &path)
{
    // A log that cannot be opened reads as empty, which is normal in the first polls, before gbak
    // has created it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Progress from gbak's log as it grows, and the stop request.
std::function<bool()> watcher(const BackupObserver &observer, const QString &logPath,
                              const QString &verb)
{
    // The lambda holds the observer by reference, so the observer must outlive the pipeline that
    // polls it. The last table shown is kept between calls (hence mutable), so a table that takes
    // many polls is announced once. The result is true to go on and false to stop, the opposite of
    // stopRequested.
    return [&observer, logPath, verb, shown = QString()]() mutable {
        if (observer.progress) {
            const QString table = tableInGbakLog(readLog(logPath));
            if (!table.isEmpty() && table != shown) {
                shown = table;
                observer.progress(QStringLiteral("%1 a tabela %2...").arg(verb, table));
            }
        }
        return !(observer.stopRequested && observer.stopRequested());
    };
}

// Must be called while the temporary folder with the log still exists. Without any error line in
// the log, the pipeline's message stands alone.
QString gbakFailure(const fb::Error &error, const QString &logPath)
{
    // gbak's own reason is in its log when it ends with an error.
    const QStringList lines = readLog(logPath).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList errors;
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("ERROR")) || line.contains(QLatin1String("error")))
            errors << line.trimmed();
    }
    return errors.isEmpty() ? error.message()
                            : error.message() + QLatin1Char('\n') + errors.join(u'\n');
}

// An empty result means the counts agree, and restoreAndVerify relies on that. With A=3, B=5
// expected and A=3, B=4, C=1 found, it gives two lines: B has 4 rows instead of 5, and C was not
// in the database.
QString differences(const TableCounts &expected, const TableCounts &found)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!found.contains(it.key()))
            lines << QStringLiteral("a tabela %1 falta na cópia").arg(it.key());
        else if (found.value(it.key()) != it.value())
            lines << QStringLiteral("a tabela %1 tem %2 linhas na cópia e %3 no banco")
                         .arg(it.key())
                         .arg(found.value(it.key()))
                         .arg(it.value());
    }
    // The first loop only walks the expected tables, so extra ones need this second pass.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!expected.contains(it.key()))
            lines << QStringLiteral("a tabela %1 não estava no banco").arg(it.key());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Opens its own connection and closes it on return, so restoreAndVerify can remove the file
// afterwards. The names are collected before the counting starts, all in the same transaction.
TableCounts countRows(const fb::ConnectParams &database)
{
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(database);
    fb::Transaction transaction(*attachment);
    transaction.start();
    QStringList tables;
    {
        // Leaves out system tables, views and relations whose type is not 0, such as global
        // temporary tables. A NULL flag or type counts as 0, an ordinary user table.
        fb::Statement list(
            transaction,
            QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                           "AND COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1"));
        list.execute();
        while (list.fetch())
            tables << list.value(0).toString();
    }
    TableCounts counts;
    for (const QString &table : std::as_const(tables)) {
        // A table name cannot be a parameter, so it is quoted, which also preserves its case. A
        // quote inside the name is doubled: A"B becomes "A""B".
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        counts.insert(
            table,
            fb::selectValue(transaction, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(quoted))
                .toLongLong());
    }
    return counts;
}

TableCounts restoreAndVerify(const QString &backupFile, const QString &target,
                             const TableCounts &expected, const BackupObserver &observer)
{
    // This check stays outside the try block: the catch below removes the target, and would delete
    // a file that was there before the call.
    if (QFileInfo::exists(target))
        throw fb::Error(QStringLiteral("O arquivo já existe: %1").arg(target));
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/dorvane-restauracao-XXXXXX"));
    const QString logPath = work.filePath(QStringLiteral("gbak.log"));
    const fb::ConnectParams restored = dbupgrade::toolConnection(target);
    try {
        // zstd decompresses to its standard output and gbak creates the database from its standard
        // input. The login travels in the environment, and the verbose log feeds both the progress
        // and the counts.
        runPipeline({QStringLiteral("zstd"),
                     {QStringLiteral("-d"), QStringLiteral("-c"), QStringLiteral("-q"),
                      QStringLiteral("--"), backupFile}},
                    {QStringLiteral("gbak"),
                     {QStringLiteral("-c"), QStringLiteral("-v"), QStringLiteral("-y"), logPath,
                      QStringLiteral("stdin"), target}},
                    gbakEnvironment(restored.user, restored.password),
                    watcher(observer, logPath, QStringLiteral("Restaurando")));
        const TableCounts restoredByGbak = countsInGbakLog(readLog(logPath));
        if (observer.progress)
            observer.progress(QStringLiteral("Conferindo as linhas de cada tabela..."));
        const TableCounts found = countRows(restored);
        // Without expected counts, the check is weaker: it compares the restored database with
        // what gbak logged during this same restore, not with the source.
        const QString wrong = differences(expected.isEmpty() ? restoredByGbak : expected, found);
        if (!wrong.isEmpty())
            throw fb::Error(QStringLiteral("A cópia não confere com o banco de dados:\n") + wrong);
        return found;
    } catch (const fb::Error &error) {
        // Reached for a failed or stopped pipeline and for differing counts alike, so no
        // half-restored or mismatched database stays behind. On success the target stays, and the
        // caller owns it.
        QFile::remove(target);
        throw fb::Error(gbakFailure(error, logPath));
    }
}

BackupRecord backupDatabase(const fb::ConnectParams &source, const QString &folder,
                            const Rotation &rotation, const BackupObserver &observer)
{
    if (!QFileInfo(folder).isDir())
        throw fb::Error(
            QStringLiteral("A pasta das cópias de segurança não existe: %1").arg(folder));
    BackupRecord record;
    record.database = source.database;
    // Cut to whole seconds, the precision of the file name: 14:03:27.845 becomes 14:03:27, so the
    // manifest and the name tell the same moment.
    record.moment = QDateTime::currentDateTime();
    record.moment.setTime(QTime(record.moment.time().hour(), record.moment.time().minute(),
                                record.moment.time().second()));
    record.file = backupFileName(folder, backupPrefix(source.database), record.moment);
    // Looks for the first free name, trying -2, -3 and so on.
    for (int sequence = 2; QFileInfo::exists(record.file); ++sequence)
        record.file
            = backupFileName(folder, backupPrefix(source.database), record.moment, sequence);
    // The verification's database sits in the backup's folder: the same disk has
    // room for both, which the system's temporary folder may not.
    QTemporaryDir work(QDir(folder).filePath(QStringLiteral(".verificacao-XXXXXX")));
    if (!work.isValid())
        throw fb::Error(QStringLiteral("Não foi possível criar uma pasta em %1: %2")
                            .arg(folder, work.errorString()));
    // Already carries the final file name, but inside the temporary folder. As that folder is
    // within the destination, the later rename stays on one file system and need not copy the
    // data.
    const QString partial = work.filePath(QFileInfo(record.file).fileName());
    // gbak writes its messages here through -y because its standard output carries the backup
    // itself.
    const QString logPath = work.filePath(QStringLiteral("gbak.log"));
    QElapsedTimer timer;
    timer.start();
    try {
        if (observer.progress)
            observer.progress(QStringLiteral("Copiando o banco de dados..."));
        // -g: the backup leaves garbage collection to the desks' own work.
        runPipeline({QStringLiteral("gbak"),
                     {QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-v"),
                      QStringLiteral("-y"), logPath, source.database, QStringLiteral("stdout")}},
                    {QStringLiteral("zstd"),
                     {QStringLiteral("-q"), QStringLiteral("-3"), QStringLiteral("-T0"),
                      QStringLiteral("-o"), partial}},
                    gbakEnvironment(source.user, source.password),
                    watcher(observer, logPath, QStringLiteral("Copiando")));
    } catch (const fb::Error &error) {
        throw fb::Error(QStringLiteral("A cópia de segurança falhou: ")
                        + gbakFailure(error, logPath));
    }
    // restart() returns the time of the backup and starts timing the verification in one step.
    record.backupMs = timer.restart();
    record.counts = countsInGbakLog(readLog(logPath));
    // Empty counts must not go further: restoreAndVerify would take them as "nothing expected" and
    // compare the restore only with its own log.
    if (record.counts.isEmpty())
        throw fb::Error(
            QStringLiteral("A cópia de segurança falhou: o gbak não disse o que copiou."));
    try {
        // The restored database is only needed for the check and goes away with the temporary
        // folder. The returned counts are not used, since a difference throws.
        restoreAndVerify(partial, work.filePath(QStringLiteral("verificacao.fdb")), record.counts,
                         observer);
    } catch (const fb::Error &error) {
        throw fb::Error(QStringLiteral("A verificação da cópia de segurança falhou; a cópia não "
                                       "foi guardada.\n")
                        + error.message());
    }
    record.verifyMs = timer.elapsed();
    record.size = QFileInfo(partial).size();
    // The backup holds the whole shop, logins included: for its owner alone.
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    // The manifest is written before the rename so that the backup never stands under its final
    // name without one. If the rename fails, the manifest is taken back, and the partial file goes
    // with the temporary folder.
    writeManifest(record);
    if (!QFile::rename(partial, record.file)) {
        QFile::remove(manifestPathFor(record.file));
        throw fb::Error(QStringLiteral("Não foi possível gravar %1").arg(record.file));
    }
    // Runs last, so old backups are deleted only once the new one is verified and in place. It
    // uses the day the backup began: one started at 23:50 and finished after midnight still counts
    // for the first day.
    rotateFolder(folder, backupPrefix(source.database), rotation, record.moment.date());
    return record;
}

QStringList rotateFolder(const QString &folder, const QString &prefix, const Rotation &rotation,
                         const QDate &today)
{
    // Only what backupsIn lists for this prefix can be deleted, so backups of other databases in
    // the folder stay out of the rotation.
    const QList<BackupRecord> records = backupsIn(folder, prefix);
    QList<QDateTime> moments;
    for (const BackupRecord &record : records)
        moments << record.moment;
    const QList<QDateTime> kept = keptBackups(moments, today, rotation);
    QStringList deleted;
    for (const BackupRecord &record : records) {
        // Backups are matched by moment, so two of the same second (the plain name and its -2) are
        // kept or deleted together.
        if (kept.contains(record.moment))
            continue;
        // The manifest first: a backup without one is never counted.
        QFile::remove(manifestPathFor(record.file));
        QFile::remove(record.file);
        deleted << record.file;
    }
    return deleted;
}

} // namespace dbbackup
