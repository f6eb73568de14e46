#include "platform/report/designer/DesignerView.h"

#include "platform/report/designer/DesignerScene.h"

#include <algorithm>

namespace report {

DesignerView::DesignerView(DesignerScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_scene(scene)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::TextAntialiasing, true);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setZoom(1.0);
}

double DesignerView::pixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

void DesignerView::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.25, 4.0);
    const double scale = m_zoom * pixelsPerMm();
    setTransform(QTransform::fromScale(scale, scale));
    Q_EMIT zoomChanged(m_zoom);
}

} // namespace report
