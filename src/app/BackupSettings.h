#pragma once

#include "backup/BackupRotation.h"

#include <QString>
#include <QTime>

namespace sys {
class IniFile;
}

namespace app {

/// Where this computer keeps its backups of the shop's database and when it
/// makes them: section "COPIASEGURANCA" of the INI file, since the folder is
/// a folder of this computer (the shop-wide record of the backups made, by
/// any desk or the server, is the database's COPIASSEGURANCA).
struct BackupSettings
{
    QString folder; ///< "PASTA"; ~/.local/share/velmaro/copias by default
    /// A folder was chosen: only then the desk backs up by itself.
    bool folderChosen = false;
    QTime hour{12, 0};           ///< "HORA": the first start after it makes the day's backup
    bool atClose = true;         ///< "NOFECHAMENTO": also when the desk closes ("S"/"N")
    int warnAfterDays = 2;       ///< "AVISODIAS": the monitoring window warns past it
    dbbackup::Rotation rotation; ///< "DIARIAS", "SEMANAIS", "MENSAIS"

    static QString defaultFolder();
};

BackupSettings readBackupSettings(const sys::IniFile &ini);
/// Throws sys::FileError.
void writeBackupSettings(sys::IniFile &ini, const BackupSettings &settings);

} // namespace app
