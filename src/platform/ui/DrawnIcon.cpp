/*
 * Hands a caller's drawing function a painter on a transparent pixmap and returns the result as an
 * icon.
 */
#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

namespace ui {

QIcon drawnIcon(int size, qreal design, qreal penWidth,
                const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 32 and design 16, one unit covers 2 pixels, the pen width included.
    painter.scale(size / design, size / design);
    painter.setPen(QPen(iconColour::ink(), penWidth));
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

} // namespace ui
