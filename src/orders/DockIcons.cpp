#include "orders/DockIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orders {

namespace {

const QColor kInk(0x1F, 0x4E, 0x79);
const QColor kAccent(0x2E, 0x86, 0xC1);
const QColor kLight(0xED, 0xF4, 0xFC);

void drawExit(QPainter &p)
{
    // An open door with an arrow leaving through it.
    p.setBrush(kLight);
    p.drawRect(QRectF(8, 6, 20, 36));
    QPainterPath door;
    door.moveTo(8, 6);
    door.lineTo(20, 10);
    door.lineTo(20, 44);
    door.lineTo(8, 42);
    door.closeSubpath();
    p.setBrush(kAccent);
    p.drawPath(door);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(17, 27), 1.5, 1.5);
    QPainterPath arrow;
    arrow.moveTo(26, 22);
    arrow.lineTo(36, 22);
    arrow.lineTo(36, 17);
    arrow.lineTo(44, 25);
    arrow.lineTo(36, 33);
    arrow.lineTo(36, 28);
    arrow.lineTo(26, 28);
    arrow.closeSubpath();
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawPath(arrow);
}

} // namespace

QIcon dockIcon(DockIcon icon, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 48.0, size / 48.0);
    painter.setPen(QPen(kInk, 1.5));
    switch (icon) {
    case DockIcon::Exit:
        drawExit(painter);
        break;
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace orders
