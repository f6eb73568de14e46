#pragma once

#include "backup/DatabaseBackup.h"
#include "upgrade/SchemaUpgrade.h"

#include <QString>

#include <memory>

class QWidget;
class TFProgresso;

namespace app {

/// The progress window of a backup, a restore or an upgrade, with an
/// "Interromper" button. The work runs on the GUI thread; the window is
/// painted and its button read each time the work reports or asks.
class MaintenanceProgress
{
public:
    MaintenanceProgress(const QString &caption, QWidget *parent);
    ~MaintenanceProgress();

    dbbackup::BackupObserver backupObserver();
    dbupgrade::UpgradeObserver upgradeObserver();
    bool stopRequested() const { return m_stop; }

private:
    void show(const QString &text, qint64 done, qint64 total);
    bool poll();

    std::unique_ptr<TFProgresso> m_window;
    bool m_stop = false;
};

} // namespace app
