/*
 * Decides whether a backup is due at start or close and makes it without a parent window. The
 * decision is kept apart from the clock, the INI file and the database, which runScheduledBackup
 * reads and passes in.
 */
#include "ScheduledBackup.h"

#include "DeskBackup.h"

#include "data/UDmAssistencia.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"

namespace app {

bool backupDue(const std::optional<QDateTime> &lastVerified, const QDateTime &now,
               BackupMoment moment, const BackupSettings &settings)
{
    if (!settings.folderChosen)
        return false;
    // A backup 23 hours old stops here; at exactly 24 hours the checks go on.
    if (lastVerified && lastVerified->secsTo(now) < 24 * 3600)
        return false;
    if (moment == BackupMoment::Close)
        return settings.atClose;
    return now.time() >= settings.hour;
}

void runScheduledBackup(TDmAssistencia &dm, BackupMoment moment)
{
    if (!dm.isConnected())
        return;
    const BackupSettings settings = readBackupSettings(sys::IniFile(sys::iniFilePath()));
    std::optional<QDateTime> last;
    // If the last backup cannot be read, nothing is made, since an unknown date must not pass for
    // no backup at all.
    if (!ui::guarded([&] { last = lastVerifiedBackup(dm.connectionParams()); }))
        return;
    if (backupDue(last, QDateTime::currentDateTime(), moment, settings))
        backUpFromDesk(dm.connectionParams(), settings, nullptr);
}

} // namespace app
