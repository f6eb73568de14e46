/*
 * Makes a backup into the desk's folder, records it in the database and reads back when the last
 * verified one was made. The backup and its record fail separately: a backup that cannot be
 * recorded is still returned as made. Each record or query opens a short connection of its own
 * from the given parameters, independent of the data module's.
 */
#include "DeskBackup.h"

#include "MaintenanceProgress.h"

#include "backup/BackupLedger.h"
#include "backup/DatabaseBackup.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"
#include "platform/system/HostName.h"
#include "platform/ui/Dialogs.h"

#include <QDir>

namespace app {

std::optional<dbbackup::BackupRecord> backUpFromDesk(const fb::ConnectParams &database,
                                                     const BackupSettings &settings,
                                                     QWidget *parent)
{
    // An existing folder counts as success, so this fails just when the path cannot be made.
    if (!QDir().mkpath(settings.folder)) {
        ui::dialogs().error(QStringLiteral("Não foi possível criar a pasta das cópias de "
                                           "segurança: %1")
                                .arg(settings.folder));
        return std::nullopt;
    }
    try {
        // Declared inside the try block, so an error closes the progress window before the handler
        // shows its message.
        MaintenanceProgress progress(QStringLiteral("Cópia de segurança"), parent);
        dbbackup::BackupRecord record = dbbackup::backupDatabase(
            database, settings.folder, settings.rotation, progress.backupObserver());
        // A failure here is shown by the function itself and does not reach the handler below, so
        // the record is still returned.
        recordDeskBackup(database, record);
        return record;
    } catch (const fb::Error &error) {
        ui::dialogs().error(error.message());
        return std::nullopt;
    }
}

void recordDeskBackup(const fb::ConnectParams &database, const dbbackup::BackupRecord &record)
{
    try {
        std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(database);
        dbbackup::recordBackup(*attachment, record, sys::hostName());
    } catch (const fb::Error &error) {
        ui::dialogs().error(QStringLiteral("A cópia de segurança está guardada em %1, mas não "
                                           "foi registrada no banco de dados:\n%2")
                                .arg(record.file, error.message()));
    }
}

std::optional<QDateTime> lastVerifiedBackup(const fb::ConnectParams &database)
{
    // Errors are not caught here but go to the caller, which must guard the call as
    // runScheduledBackup does.
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(database);
    // Declared after the connection, so it is destroyed before the connection it works on.
    fb::Transaction transaction(*attachment);
    transaction.start();
    return dbbackup::lastVerifiedBackup(transaction);
}

} // namespace app
