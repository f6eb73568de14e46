/*
 * Draws four pictures with QPainter in coordinates that stay within a 48 by 48 square; dockIcon()
 * picks the drawing and hands it to ui::drawnIcon. Three of them begin with the same sheet from
 * drawOrderForm() and lay a badge, coins or a pencil over it, while the exit picture stands alone.
 * Later shapes cover earlier ones, so the order of the calls is part of each picture.
 */
#include "orders/DockIcons.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace orders {

namespace {

const QColor kGreen(0x2E, 0x8B, 0x57);
const QColor kGold(0xE8, 0xB0, 0x2A);

void drawOrderForm(QPainter &p)
{
    // A sheet with a folded corner and the lines of a filled form.
    QPainterPath sheet;
    sheet.moveTo(8, 4);
    sheet.lineTo(30, 4);
    sheet.lineTo(38, 12);
    sheet.lineTo(38, 44);
    sheet.lineTo(8, 44);
    sheet.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(ui::iconColour::light());
    p.drawPolygon(QPolygonF({QPointF(30, 4), QPointF(30, 12), QPointF(38, 12)}));
    // Only the pen change is undone by the restore: callers get their outline pen back for the
    // shapes they add, but the brush stays light, so they set their own.
    p.save();
    p.setPen(QPen(ui::iconColour::accent(), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The rows at 16, 22 and 28 run to x = 33; the last, at 34, stops at 24 like an unfinished
    // line.
    for (int y : {16, 22, 28, 34})
        p.drawLine(QPointF(13, y), QPointF(y == 34 ? 24 : 33, y));
    p.restore();
}

void drawNewOrder(QPainter &p)
{
    drawOrderForm(p);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(36, 36), 9, 9);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    // The plus spans 31 to 41 both ways, inside the badge, which reaches from 27 to 45.
    p.drawLine(QPointF(36, 31), QPointF(36, 41));
    p.drawLine(QPointF(31, 36), QPointF(41, 36));
}

void drawBilling(QPainter &p)
{
    drawOrderForm(p);
    // A pile of coins in front of the form, the top one marked.
    p.setBrush(kGold);
    // The tops lie at 38, 33 and 28, drawn from the bottom up so that each coin overlaps the one
    // below it.
    for (int level = 0; level < 3; ++level)
        p.drawEllipse(QRectF(24, 38 - level * 5, 20, 8));
    p.setPen(QPen(ui::iconColour::ink(), 1.8));
    // The rectangle is that of the top coin, whose top is 38 - 2 * 5 = 28; moving the pile means
    // moving this too.
    p.drawText(QRectF(24, 28, 20, 8), Qt::AlignCenter, QStringLiteral("$"));
}

void drawEdit(QPainter &p)
{
    drawOrderForm(p);
    // A pencil across the form's lower corner.
    p.save();
    // The pencil is drawn upright around the origin and turned as a whole. The quarter-right turn
    // takes its point from (0, 11) to about (-8, 8), so it ends near (26, 40), at the lower left.
    p.translate(34, 32);
    p.rotate(45);
    p.setBrush(kGold);
    p.drawRect(QRectF(-4, -16, 8, 20));
    p.setBrush(ui::iconColour::accent());
    p.drawRect(QRectF(-4, -19, 8, 4));
    p.setBrush(ui::iconColour::ink());
    QPainterPath tip;
    tip.moveTo(-4, 4);
    tip.lineTo(4, 4);
    tip.lineTo(0, 11);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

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
    // The arrow comes last because its shaft starts at x = 26, inside the frame that ends at 28.
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawPath(arrow);
}

} // namespace

QIcon dockIcon(DockIcon icon, int size)
{
    return ui::drawnIcon(size, 48, 1.5, [icon](QPainter &painter) {
        // There is no default case, so a value without a case of its own leaves the picture blank.
        switch (icon) {
        case DockIcon::NewOrder:
            drawNewOrder(painter);
            break;
        case DockIcon::Billing:
            drawBilling(painter);
            break;
        case DockIcon::Edit:
            drawEdit(painter);
            break;
        case DockIcon::Exit:
            drawExit(painter);
            break;
        }
    });
}

} // namespace orders
