/*
 * Shows a modal progress window and turns its button into a stop request for long work on the GUI
 * thread. The observers it hands out call back into show and poll, which process pending events; a
 * click is noticed during those calls and kept in a flag until the work asks for it.
 */
#include "MaintenanceProgress.h"

#include "platform/ui/UProgresso.h"

#include <QApplication>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>

namespace app {

MaintenanceProgress::MaintenanceProgress(const QString &caption, QWidget *parent)
    : m_window(std::make_unique<TFProgresso>(caption, parent))
{
    auto *stop = new QPushButton(QStringLiteral("Interromper"), m_window.get());
    stop->setObjectName(QStringLiteral("BtnInterromper"));
    m_window->layout()->addWidget(stop);
    QObject::connect(stop, &QPushButton::clicked, m_window.get(), [this] { m_stop = true; });
    // Events are processed while the work runs, so modality is what keeps the person from using
    // other windows meanwhile.
    m_window->setModal(true);
    m_window->show();
    QApplication::processEvents();
}

MaintenanceProgress::~MaintenanceProgress() = default;

void MaintenanceProgress::show(const QString &text, qint64 done, qint64 total)
{
    if (m_window->text() != text)
        m_window->setText(text);
    // A known total is shown in thousandths: 3 of 8 gives position 375. A total of zero sets the
    // bar's range to 0 to 0, which Qt draws as a busy indicator.
    if (total > 0) {
        if (m_window->max() != 1000)
            m_window->setMax(1000);
        // The product is computed in 64 bits and narrowed after the division, so large totals do
        // not overflow an int.
        m_window->setPosition(int(1000 * done / total));
    } else {
        m_window->bar()->setRange(0, 0);
    }
    QApplication::processEvents();
}

bool MaintenanceProgress::poll()
{
    QApplication::processEvents();
    return m_stop;
}

dbbackup::BackupObserver MaintenanceProgress::backupObserver()
{
    // The callbacks hold this object's address, so the observer must not be used after the
    // progress object is gone.
    dbbackup::BackupObserver observer;
    observer.progress = [this](const QString &text) {
        show(text, 0, 0);
    };
    observer.stopRequested = [this] {
        return poll();
    };
    return observer;
}

dbupgrade::UpgradeObserver MaintenanceProgress::upgradeObserver()
{
    dbupgrade::UpgradeObserver observer;
    observer.progress = [this](const QString &text, qint64 done, qint64 total) {
        show(text, done, total);
    };
    observer.stopRequested = [this] {
        return poll();
    };
    return observer;
}

} // namespace app
