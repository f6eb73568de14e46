/*
 * Filters the window's mouse events to turn a left press into a drag. The press is first handed to
 * the window system; if it declines, the grab offset is set, and that offset alone tells the move
 * and release branches that a manual drag is running.
 */
#include "platform/ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

WindowDrag::WindowDrag(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        QWindow *handle = m_window->windowHandle();
        if (handle && handle->startSystemMove())
            return true;
        // Pressed at (500, 300) on a window at (450, 280), the offset is (50, 20); a move to (600,
        // 310) puts the window at (550, 290).
        m_grabOffset = mouse->globalPosition().toPoint() - m_window->pos();
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_grabOffset || !(mouse->buttons() & Qt::LeftButton))
            return false;
        m_window->move(mouse->globalPosition().toPoint() - *m_grabOffset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_grabOffset)
            return false;
        m_grabOffset.reset();
        return true;
    default:
        return false;
    }
}

} // namespace ui
