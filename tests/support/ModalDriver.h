#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

/// Runs a callback on the next modal window that opens (polling
/// QApplication::activeModalWidget()), so a test can drive a child form with
/// keys while the code under test waits in exec(). The window that was modal
/// when the driver was made is not "next". Gives up after the timeout.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    explicit ModalDriver(std::function<void(QWidget *modal)> callback, int timeoutMs = 5000);

    bool ran() const { return m_ran; }
    /// The window the callback ran on, while it exists.
    QWidget *modal() const { return m_modal; }

private:
    void poll();

    std::function<void(QWidget *)> m_callback;
    QPointer<QWidget> m_before;
    QPointer<QWidget> m_modal;
    QTimer m_timer;
    int m_remainingPolls;
    bool m_ran = false;
};
