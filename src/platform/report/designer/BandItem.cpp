/*
 * Draws one band on the designer's scene and tells whether a scene point lies on it or on its
 * bottom edge. Coordinates are millimetres from the band's top-left corner, so the caption strip
 * lies at negative y. The item paints from its own copy of the band, while the setters change only
 * its height, grid and highlight and have it repainted; the document is not touched here.
 */
#include "platform/report/designer/BandItem.h"

#include <QPainter>
#include <QPaintDevice>

#include <cmath>

namespace report {

namespace {

const QColor kCaption(0xDD, 0xE6, 0xF0);
const QColor kCurrentCaption(0xB9, 0xD3, 0xEE);
const QColor kCaptionText(0x1F, 0x4E, 0x79);
const QColor kGrid(0xC8, 0xD0, 0xDA);
const QColor kEdge(0x7F, 0x8C, 0x99);
constexpr double kGridPixels = 6.0;

} // namespace

BandItem::BandItem(int index, const Band &band, double width, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_index(index)
    , m_band(band)
    , m_width(width)
    , m_height(band.height)
{
    // Elements outside the band are drawn so that they can be found and
    // dragged back; the engine prints them where they stand.
    setFlag(ItemClipsChildrenToShape, false);
}

void BandItem::setHeight(double height)
{
    // boundingRect() depends on m_height, so the scene must be told before the value changes;
    // otherwise it would go on using the old rectangle and leave traces on the screen.
    prepareGeometryChange();
    m_height = height;
}

void BandItem::setGrid(double step, bool visible)
{
    m_gridStep = step;
    m_gridVisible = visible;
    update();
}

void BandItem::setCurrent(bool current)
{
    m_current = current;
    update();
}

QRectF BandItem::boundingRect() const
{
    // The extra 0.5 mm leaves room for the edge line, which paint() draws exactly at m_height.
    return QRectF(0, -kCaptionHeight, m_width, m_height + kCaptionHeight + 0.5);
}

bool BandItem::containsScenePoint(const QPointF &scenePos) const
{
    const QPointF local = mapFromScene(scenePos);
    return local.x() >= 0 && local.x() <= m_width && local.y() >= -kCaptionHeight
           && local.y() <= m_height;
}

bool BandItem::onBottomEdge(const QPointF &scenePos, double tolerance) const
{
    const QPointF local = mapFromScene(scenePos);
    return local.x() >= 0 && local.x() <= m_width && std::abs(local.y() - m_height) <= tolerance;
}

QString BandItem::captionText() const
{
    QString text = bandCaption(m_band.kind);
    if (!m_band.name.isEmpty())
        text += QStringLiteral(" \u2013 ") + m_band.name;
    if (!m_band.pipeline.isEmpty())
        text += QStringLiteral("  [%1]").arg(m_band.pipeline);
    else if (!m_band.group.isEmpty())
        text += QStringLiteral("  [grupo %1]").arg(m_band.group);
    return text;
}

void BandItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF strip(0, -kCaptionHeight, m_width, kCaptionHeight);
    painter->fillRect(strip, m_current ? kCurrentCaption : kCaption);
    painter->fillRect(area(), Qt::white);

    if (m_gridVisible && m_gridStep > 0) {
        QPen dots(kGrid, 0);
        painter->setPen(dots);
        // Zoomed out, every fifth point is drawn so the grid stays a grid.
        const double pixelsPerMm = painter->worldTransform().m11();
        double step = m_gridStep;
        // At 0.8 pixels per millimetre a step of 1 mm grows to 5 mm (4 pixels, still under 6) and
        // then to 25 mm (20 pixels).
        while (step * pixelsPerMm < kGridPixels)
            step *= 5;
        QVector<QPointF> points;
        // The small slack keeps the last row and column when repeated adding leaves the sum a hair
        // above the band's size.
        for (double y = 0; y <= m_height + 1e-6; y += step) {
            for (double x = 0; x <= m_width + 1e-6; x += step)
                points.append(QPointF(x, y));
        }
        painter->drawPoints(points.constData(), int(points.size()));
    }

    painter->setPen(QPen(kEdge, 0));
    painter->drawLine(QPointF(0, m_height), QPointF(m_width, m_height));

    // Sized in points like the elements' text, so it grows and shrinks with the zoom.
    const double pixelsPerMm = painter->device()->logicalDpiY() / 25.4;
    painter->save();
    // Unscaled, 8 points at 96 dpi would be about 10.7 item units, that is 10.7 mm. After scaling,
    // 3.78 units make one millimetre, so the box below is multiplied by the same factor.
    painter->scale(1 / pixelsPerMm, 1 / pixelsPerMm);
    QFont font = painter->font();
    font.setPointSizeF(8);
    painter->setFont(font);
    painter->setPen(kCaptionText);
    const QRectF box(1.5 * pixelsPerMm, strip.top() * pixelsPerMm,
                     (m_width - 3) * pixelsPerMm, strip.height() * pixelsPerMm);
    painter->setClipRect(box);
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, captionText());
    painter->restore();
}

} // namespace report
