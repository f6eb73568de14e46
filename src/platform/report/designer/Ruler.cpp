/*
 * Paints a millimetre ruler along the designer's page, working out every position from the view at
 * each repaint. The only state that changes is the mouse position, and setMouse() schedules the
 * repaint that shows it. paintEvent() fills the background and hands over to the painter for the
 * orientation, which lays white spans first, then ticks through the shared paintTicks(), and the
 * mouse mark last so that it stays on top.
 */
#include "platform/report/designer/Ruler.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerView.h"

#include <QPainter>

#include <cmath>

namespace report {

namespace {

const QColor kRulerBack(0xF4, 0xF6, 0xF8);
const QColor kRulerInk(0x44, 0x4C, 0x55);
const QColor kBandSpan(0xFF, 0xFF, 0xFF);
const QColor kMouseMark(0xC0, 0x39, 0x2B);

} // namespace

Ruler::Ruler(Qt::Orientation orientation, DesignerView *view)
    : QWidget(view)
    , m_orientation(orientation)
    , m_view(view)
{
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);
}

void Ruler::setMouse(const std::optional<QPointF> &scenePos)
{
    m_mouse = scenePos;
    update();
}

void Ruler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kRulerBack);
    painter.setPen(kRulerInk);
    if (m_orientation == Qt::Horizontal)
        paintHorizontal(painter);
    else
        paintVertical(painter);
}

void Ruler::paintTicks(QPainter &painter, double origin, double length,
                       const std::function<double(double)> &toPixel, double pixelsPerMm)
{
    // Numbers every 10 mm, or every 50 mm when they would crowd each other.
    const int labelStep = pixelsPerMm * 10 >= 28 ? 10 : 50;
    // From 3 pixels per millimetre there is room for a tick on each one; below that only the 5 mm
    // and 10 mm ticks remain.
    const bool everyMm = pixelsPerMm >= 3;
    const bool horizontal = m_orientation == Qt::Horizontal;
    // The small allowance keeps the last tick when rounding leaves the length a hair short:
    // 189.9999999 still reaches 190.
    for (int mm = 0; mm <= int(std::floor(length + 1e-6)); ++mm) {
        int tick = 0;
        // Integer division of the breadth of 22 gives ticks of 11, 7 and 4 pixels.
        if (mm % 10 == 0)
            tick = kBreadth / 2;
        else if (mm % 5 == 0)
            tick = kBreadth / 3;
        else if (everyMm)
            tick = kBreadth / 5;
        if (tick == 0)
            continue;
        const double at = toPixel(origin + mm);
        if (horizontal)
            painter.drawLine(QPointF(at, kBreadth - tick), QPointF(at, kBreadth));
        else
            painter.drawLine(QPointF(kBreadth - tick, at), QPointF(kBreadth, at));
        if (mm % labelStep != 0)
            continue;
        const QString text = QString::number(mm);
        if (horizontal) {
            painter.drawText(QPointF(at + 2, kBreadth / 2.0), text);
        } else {
            // The number is turned to read downwards beside its tick. Without the restore, the
            // following ticks would be drawn in the shifted and rotated coordinates.
            painter.save();
            painter.translate(3, at + 2);
            painter.rotate(90);
            painter.drawText(QPointF(0, 0), text);
            painter.restore();
        }
    }
}

void Ruler::paintHorizontal(QPainter &painter)
{
    const double scale = m_view->transform().m11();
    // The view's viewport coordinates are used as the ruler's own, so both have to start at the
    // same pixel.
    auto toPixel = [this](double mm) { return m_view->mapFromScene(QPointF(mm, 0)).x(); };
    const double width = m_view->designerScene()->document().tpl().page.printableWidth();
    painter.fillRect(QRectF(toPixel(0), 0, toPixel(width) - toPixel(0), kBreadth), kBandSpan);
    paintTicks(painter, 0, width, toPixel, scale);
    if (!m_mouse)
        return;
    painter.setPen(kMouseMark);
    const double mouse = toPixel(m_mouse->x());
    painter.drawLine(QPointF(mouse, 0), QPointF(mouse, kBreadth));
}

void Ruler::paintVertical(QPainter &painter)
{
    // The horizontal scale serves here too, which holds as long as the view zooms both axes alike.
    const double scale = m_view->transform().m11();
    auto toPixel = [this](double mm) { return m_view->mapFromScene(QPointF(0, mm)).y(); };
    for (BandItem *band : m_view->designerScene()->bandItems()) {
        const double top = band->scenePos().y();
        const double bottom = top + band->height();
        painter.fillRect(QRectF(0, toPixel(top), kBreadth, toPixel(bottom) - toPixel(top)),
                         kBandSpan);
        painter.setPen(kRulerInk);
        // The band's top is the origin, so a band at 40 mm has its tick for 10 drawn at scene
        // position 50.
        paintTicks(painter, top, band->height(), toPixel, scale);
    }
    if (!m_mouse)
        return;
    painter.setPen(kMouseMark);
    const double mouse = toPixel(m_mouse->y());
    painter.drawLine(QPointF(0, mouse), QPointF(kBreadth, mouse));
}

} // namespace report
