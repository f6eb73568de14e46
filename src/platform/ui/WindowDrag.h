#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace ui {

/// Lets a window without a frame be dragged by any point that does not take
/// the mouse itself: while the left button is down the point acts as the
/// title bar. The window system moves the window where it can; elsewhere the
/// window follows the mouse.
class WindowDrag : public QObject
{
    Q_OBJECT

public:
    explicit WindowDrag(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::optional<QPoint> m_grabOffset;
};

} // namespace ui
