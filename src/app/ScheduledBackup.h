#pragma once

#include "BackupSettings.h"

#include <QDateTime>

#include <optional>

class TDmAssistencia;

namespace app {

enum class BackupMoment { Start, Close };

/// Whether the desk makes the day's backup now: the shop chose the folder of
/// this computer's backups, the last verified one is
/// older than a day (or there is none) and it is the first start after the
/// settings' hour, or the desk is closing and the settings ask for it then.
bool backupDue(const std::optional<QDateTime> &lastVerified, const QDateTime &now,
               BackupMoment moment, const BackupSettings &settings);

/// Makes the backup when it is due, with its progress window; a failure is
/// shown and the desk goes on.
void runScheduledBackup(TDmAssistencia &dm, BackupMoment moment);

} // namespace app
