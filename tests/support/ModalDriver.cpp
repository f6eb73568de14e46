#include "ModalDriver.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {
constexpr int kPollMs = 10;
}

ModalDriver::ModalDriver(std::function<void(QWidget *)> callback, int timeoutMs)
    : m_callback(std::move(callback))
    , m_before(QApplication::activeModalWidget())
    , m_remainingPolls(timeoutMs / kPollMs)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

void ModalDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != m_before && modal->isVisible()) {
        m_timer.stop();
        m_modal = modal;
        m_ran = true;
        // A busy machine shows the window before it activates it; keys and focus
        // checks need it active. qWaitForWindowActive() would not do: it counts a
        // dialog as active while its parent window still is.
        if (!QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }))
            qWarning("ModalDriver: %s was never activated", modal->metaObject()->className());
        m_callback(modal);
        return;
    }
    if (--m_remainingPolls <= 0)
        m_timer.stop();
}
