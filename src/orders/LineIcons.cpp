/*
 * Draws three small icons in code, each on its own transparent 16 by 16 pixmap. The two stock
 * icons share drawBox(), and the one for a taken part lays a green tick over the box. QPixmap
 * needs the GUI application, so none of these may be called before it exists.
 */
#include "orders/LineIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orders {

namespace {

constexpr int kSize = 16;

QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap holds undefined pixels; without the fill they would show around the drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawBox(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x7A, 0x52, 0x2A), 1));
    painter.setBrush(QColor(0xE0, 0xB0, 0x70));
    painter.drawRect(2, 6, 11, 8);
    painter.setBrush(QColor(0xF2, 0xCC, 0x90));
    // The lid shares the edge at y = 6 with the front drawn before it, so the two have to move
    // together.
    painter.drawPolygon(QPolygon({QPoint(2, 6), QPoint(5, 2), QPoint(15, 2), QPoint(13, 6)}));
}

} // namespace

QIcon stockPendingIcon()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBox(painter);
    return QIcon(pixmap);
}

QIcon stockTakenIcon()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBox(painter);
    painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tick;
    tick.moveTo(4, 9);
    tick.lineTo(7, 13);
    tick.lineTo(14, 3);
    // drawBox() leaves its lid brush set, and drawPath() would fill the open tick with it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return QIcon(pixmap);
}

QIcon customerNotesIcon()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xA0, 0x80, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xE0, 0x60));
    painter.drawRect(2, 1, 11, 13);
    painter.setPen(QPen(QColor(0x70, 0x58, 0x00), 1));
    // This gives lines at y = 4, 7 and 10, within the sheet that ends at 14.
    for (int y = 4; y <= 11; y += 3)
        painter.drawLine(4, y, 11, y);
    return QIcon(pixmap);
}

} // namespace orders
