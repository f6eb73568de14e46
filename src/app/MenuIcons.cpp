/*
 * Draws the menu pictures with painter calls, one function for each picture. menuIcon picks the
 * function and passes it through a callback to the shared icon helper. The shapes share one
 * coordinate system, about 40 units wide with its middle at (20, 20), and later shapes cover
 * earlier ones, so the order of the calls matters.
 */
#include "MenuIcons.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace app {

namespace {

const QColor kInk = ui::iconColour::ink();
const QColor kAccent = ui::iconColour::accent();
const QColor kLight = ui::iconColour::light();

void drawEquipment(QPainter &p)
{
    // A monitor on its stand.
    p.setBrush(kLight);
    p.drawRoundedRect(QRectF(5, 7, 30, 20), 2, 2);
    // Inset by 3 units on each side of the case, which leaves an even light frame around the
    // screen.
    p.setBrush(kAccent);
    p.drawRect(QRectF(8, 10, 24, 14));
    p.setBrush(kInk);
    p.drawRect(QRectF(17, 27, 6, 4));
    p.drawRoundedRect(QRectF(11, 31, 18, 3), 1, 1);
}

void drawBrand(QPainter &p)
{
    // A price tag with its hole.
    QPainterPath tag;
    tag.moveTo(6, 18);
    tag.lineTo(18, 6);
    tag.lineTo(34, 6);
    tag.lineTo(34, 22);
    tag.lineTo(22, 34);
    // Closes the outline from (22, 34) back to (6, 18), the slanted lower left edge.
    tag.closeSubpath();
    p.setBrush(kAccent);
    p.drawPath(tag);
    // The hole is a light circle painted over the tag, not an opening in it, so it has to come
    // after the path.
    p.setBrush(kLight);
    p.drawEllipse(QPointF(28, 12), 3, 3);
}

void drawModel(QPainter &p)
{
    // Three stacked boxes: the variants of one product.
    p.setBrush(kLight);
    p.drawRect(QRectF(6, 22, 13, 12));
    p.drawRect(QRectF(21, 22, 13, 12));
    p.setBrush(kAccent);
    // Its lower edge is at 21 and the row below starts at 22, which leaves a gap of one unit. The
    // middle of the box, x = 20, lies over the gap between the lower two.
    p.drawRect(QRectF(13, 8, 14, 13));
}

void drawSettings(QPainter &p)
{
    // A gear: eight teeth around a ring.
    const QPointF centre(20, 20);
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen points, 22.5 degrees apart, alternate between the tips and the valleys. Point 0 is a
    // tip at (35, 20); point 1 is a valley at about (30.6, 24.4).
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = i * M_PI / teeth;
        const double radius = (i % 2 == 0) ? 15.0 : 11.5;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, 5, 5);
    // With the odd-even rule the circle inside the outline becomes a real hole, through which the
    // background shows.
    gear.setFillRule(Qt::OddEvenFill);
    p.setBrush(kAccent);
    p.drawPath(gear);
}

void drawLabour(QPainter &p)
{
    // A spanner lying across the picture.
    p.save();
    // Moving the origin to the middle first makes the rotation turn around it. The negative angle
    // is anticlockwise in Qt, so the head points to the upper right.
    p.translate(20, 20);
    p.rotate(-45);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(-13, -3, 22, 6), 2, 2);
    QPainterPath head;
    head.addEllipse(QPointF(11, 0), 7, 7);
    QPainterPath jaw;
    // The slot runs from x = 11 to 19 while the head ends at 18, so subtracting it leaves the jaw
    // open at the outer end.
    jaw.addRect(QRectF(11, -3, 8, 6));
    p.drawPath(head.subtracted(jaw));
    p.restore();
}

void drawConditions(QPainter &p)
{
    // A clipboard with a tick.
    p.setBrush(kLight);
    p.drawRoundedRect(QRectF(8, 6, 24, 29), 2, 2);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(14, 3, 12, 6), 1, 1);
    QPen tick(QColor(0x27, 0xAE, 0x60), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // This replaces the pen that the caller set up, so an outlined shape added after the tick
    // would need its own pen.
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(13, 21), QPointF(18, 27), QPointF(27, 15)}));
}

} // namespace

QIcon menuIcon(MenuIcon icon, int size)
{
    return ui::drawnIcon(size, 40, 1.4, [icon](QPainter &painter) {
        // There is no default branch, so compilers can warn about an enumerator without a case;
        // such a value would draw nothing.
        switch (icon) {
        case MenuIcon::Equipment: drawEquipment(painter); break;
        case MenuIcon::Brand: drawBrand(painter); break;
        case MenuIcon::Model: drawModel(painter); break;
        case MenuIcon::Settings: drawSettings(painter); break;
        case MenuIcon::Labour: drawLabour(painter); break;
        case MenuIcon::Conditions: drawConditions(painter); break;
        }
    });
}

} // namespace app
