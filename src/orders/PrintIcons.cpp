/*
 * Paints the pictures of the print commands with vector shapes. The public function hands a
 * painter callback to the shared icon helper, and the callback picks one drawing routine by the
 * enum value. Shapes are painted from back to front, so the order of calls decides what covers
 * what.
 */
#include "orders/PrintIcons.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace orders {

namespace {

void drawPrinter(QPainter &p)
{
    // A printer with a printed sheet coming out of it.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 5, 20, 14));
    p.setBrush(ui::iconColour::accent());
    // The body starts at y 17 and the paper above ends at 19, so painting it later hides the
    // paper's last two units.
    p.drawRoundedRect(QRectF(5, 17, 38, 17), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 28, 24, 15));
    for (const qreal y : {33.0, 37.0})
        p.drawLine(QPointF(16, y), QPointF(32, y));
    p.setBrush(ui::iconColour::light());
    p.drawEllipse(QPointF(37, 22), 1.8, 1.8);
}

void drawSlips(QPainter &p)
{
    // A booklet of payment slips, the top one with its stub torn along a dashed line.
    p.setBrush(ui::iconColour::light());
    p.drawRect(QRectF(9, 9, 32, 22));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 15, 34, 24));
    // The dashed pen is a copy used between save and restore, so the text lines below stay solid.
    QPen dashed = p.pen();
    dashed.setStyle(Qt::DashLine);
    p.save();
    p.setPen(dashed);
    p.drawLine(QPointF(15, 15), QPointF(15, 39));
    p.restore();
    p.setBrush(ui::iconColour::accent());
    p.drawRect(QRectF(19, 19, 16, 4));
    for (const qreal y : {28.0, 33.0})
        p.drawLine(QPointF(19, y), QPointF(35, y));
    p.setBrush(QColor(0x2E, 0x8B, 0x57));
    p.drawEllipse(QPointF(38, 38), 6, 6);
}

void drawLabel(QPainter &p)
{
    // A tag with a hole and a bar code.
    QPainterPath tag;
    tag.moveTo(14, 8);
    tag.lineTo(42, 8);
    tag.lineTo(42, 40);
    tag.lineTo(14, 40);
    tag.lineTo(5, 24);
    tag.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(tag);
    // Still the white brush: the hole shows by its outline alone.
    p.drawEllipse(QPointF(13, 24), 2.5, 2.5);
    p.setBrush(ui::iconColour::ink());
    const qreal bars[] = {20, 22, 25, 26.5, 29, 32, 33.5, 36};
    for (const qreal x : bars)
        p.drawRect(QRectF(x, 14, 1, 20));
}

} // namespace

QIcon printIcon(PrintIcon icon, int size)
{
    // The drawings keep their coordinates between 5 and 44 whatever size is asked, so a new one
    // should fit the same 48-unit square.
    return ui::drawnIcon(size, 48, 1.5, [icon](QPainter &painter) {
        switch (icon) {
        case PrintIcon::Order:
            drawPrinter(painter);
            break;
        case PrintIcon::Installments:
            drawSlips(painter);
            break;
        case PrintIcon::Label:
            drawLabel(painter);
            break;
        }
    });
}

} // namespace orders
