#pragma once

#include "BackupSettings.h"

#include "backup/BackupFiles.h"

#include <QDateTime>

#include <optional>

class QWidget;

namespace fb {
struct ConnectParams;
}

namespace app {

/// A backup made from the desk into its folder, with the progress window, and
/// recorded in the database. Shows the failure itself and returns nullopt; a
/// backup that failed or was not verified is never recorded.
std::optional<dbbackup::BackupRecord> backUpFromDesk(const fb::ConnectParams &database,
                                                     const BackupSettings &settings,
                                                     QWidget *parent);

/// Records \a record in the database (its COPIASSEGURANCA, when it has one);
/// says so in a message when it cannot.
void recordDeskBackup(const fb::ConnectParams &database, const dbbackup::BackupRecord &record);

/// The moment of the last verified backup that the database knows of.
std::optional<QDateTime> lastVerifiedBackup(const fb::ConnectParams &database);

} // namespace app
