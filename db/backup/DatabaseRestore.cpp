/*
 * Restores a backup beside the target and swaps it in by renaming, so the old database stays whole
 * until a verified one is ready. Connections are checked twice, before the long restore and again
 * just before the swap. Each failure on the way removes the restored file, and a failed swap gives
 * the old file its name back.
 */
#include "backup/DatabaseRestore.h"

#include "upgrade/SchemaUpgrade.h"
#include "upgrade/ToolConnection.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace dbbackup {

namespace {

QString refusal(const QStringList &connected)
{
    return QStringLiteral("O banco de dados está em uso e não foi trocado. Conectados:\n  %1\n"
                          "Feche o programa nessas estações e restaure de novo.")
        .arg(connected.join(QStringLiteral("\n  ")));
}

} // namespace

QStringList connectionsTo(const QString &path)
{
    // Asking needs a connection of its own, which otherConnections() does not count as another
    // one.
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(dbupgrade::toolConnection(path));
    return dbupgrade::SchemaUpgrade(*attachment).otherConnections();
}

RestoreResult restoreDatabase(const QString &backupFile, const QString &target,
                              const std::function<QStringList()> &connected,
                              const BackupObserver &observer)
{
    if (fb::isServerPath(target))
        throw fb::Error(
            QStringLiteral(
                "A restauração é feita no computador que guarda o arquivo do banco de dados, "
                "com o servidor parado: %1")
                .arg(target));
    if (!QFileInfo(backupFile).isFile())
        throw fb::Error(QStringLiteral("A cópia de segurança não existe: %1").arg(backupFile));
    // Decided once: with no file at the target there is nobody to ask about, and connected() is
    // never called.
    const bool replacing = QFileInfo::exists(target);
    if (replacing) {
        if (const QStringList others = connected(); !others.isEmpty())
            throw fb::Error(refusal(others));
    }
    const std::optional<BackupRecord> manifest = readManifest(backupFile);
    // Sits beside the target, so the swap is a rename within one folder. The process id keeps two
    // restores running at once from sharing a name.
    const QString restored
        = QStringLiteral("%1.restaurando-%2").arg(target).arg(QCoreApplication::applicationPid());
    RestoreResult result;
    // A backup without a readable manifest is still restored, with empty counts, and is then
    // checked only against the restore's own log. If this throws, restoreAndVerify has already
    // removed the file.
    result.counts = restoreAndVerify(backupFile, restored,
                                     manifest ? manifest->counts : TableCounts(), observer);
    if (!replacing) {
        if (!QFile::rename(restored, target)) {
            QFile::remove(restored);
            throw fb::Error(QStringLiteral("Não foi possível gravar %1").arg(target));
        }
        return result;
    }
    // Asked again: the restore took a while, and someone may have come in.
    if (const QStringList others = connected(); !others.isEmpty()) {
        QFile::remove(restored);
        throw fb::Error(refusal(others));
    }
    result.previousFile
        = QStringLiteral("%1.anterior-%2")
              .arg(target,
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // QFile::rename does not overwrite an existing file, so the old database must move away first.
    // If this fails, it is still in its place.
    if (!QFile::rename(target, result.previousFile)) {
        QFile::remove(restored);
        throw fb::Error(QStringLiteral("Não foi possível renomear %1").arg(target));
    }
    // Between the two renames the target does not exist. If the second fails, the old file goes
    // back under its name.
    if (!QFile::rename(restored, target)) {
        QFile::rename(result.previousFile, target);
        QFile::remove(restored);
        throw fb::Error(QStringLiteral("Não foi possível gravar %1").arg(target));
    }
    return result;
}

} // namespace dbbackup
