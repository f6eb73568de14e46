#include "orders/DockIcons.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace orders {

namespace {


void drawExit(QPainter &p)
{
    // An open door with an arrow leaving through it.
    p.setBrush(ui::iconColour::light());
    p.drawRect(QRectF(8, 6, 20, 36));
    QPainterPath door;
    door.moveTo(8, 6);
    door.lineTo(20, 10);
    door.lineTo(20, 44);
    door.lineTo(8, 42);
    door.closeSubpath();
    p.setBrush(ui::iconColour::accent());
    p.drawPath(door);
    p.setBrush(ui::iconColour::ink());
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
    return ui::drawnIcon(size, 48, 1.5, [icon](QPainter &painter) {
        switch (icon) {
        case DockIcon::Exit:
            drawExit(painter);
            break;
        }
    });
}

} // namespace orders
