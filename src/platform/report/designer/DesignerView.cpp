/*
 * Shows the scene scaled so that one scene unit is a millimetre, with rulers in the margins above
 * and to the left. Every zoom change passes through setZoom, which gives the scene the same scale
 * and repaints the rulers. Scrolling and layout changes repaint them too, while mouse moves pass
 * them the position in scene coordinates. For drops, a global screen point is turned into a band
 * index and a snapped place in that band.
 */
#include "platform/report/designer/DesignerView.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/Ruler.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace report {

namespace {

constexpr double kMinimumZoom = 0.25;
constexpr double kMaximumZoom = 4.0;

} // namespace

DesignerView::DesignerView(DesignerScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_scene(scene)
    , m_horizontalRuler(new Ruler(Qt::Horizontal, this))
    , m_verticalRuler(new Ruler(Qt::Vertical, this))
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::TextAntialiasing, true);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Reserves the strips that placeRulers fills, so both must use the same breadth.
    setViewportMargins(Ruler::kBreadth, Ruler::kBreadth, 0, 0);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_scene, &DesignerScene::cursorWanted, this,
            [this](Qt::CursorShape shape) { viewport()->setCursor(shape); });
    connect(m_scene, &DesignerScene::layoutChanged, this, &DesignerView::updateRulers);
    // Comes last because it uses the scene and both rulers. No owner can have connected to
    // zoomChanged yet, so it does not hear this first emission.
    setZoom(1.0);
}

double DesignerView::pixelsPerMm() const
{
    // An inch is 25.4 mm, so 96 dpi gives about 3.78 pixels per millimetre.
    return logicalDpiX() / 25.4;
}

void DesignerView::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
    const double scale = m_zoom * pixelsPerMm();
    setTransform(QTransform::fromScale(scale, scale));
    m_scene->setPixelsPerMm(scale);
    updateRulers();
    Q_EMIT zoomChanged(m_zoom);
}

bool DesignerView::isOver(const QPoint &globalPos) const
{
    return viewport()->rect().contains(viewport()->mapFromGlobal(globalPos));
}

// Returns the band's index, or -1 when the point is outside the viewport or over no band; inBand
// is written only on success.
int DesignerView::placementPoint(const QPoint &globalPos, QPointF *inBand) const
{
    if (!isOver(globalPos))
        return -1;
    const QPointF scenePos = mapToScene(viewport()->mapFromGlobal(globalPos));
    BandItem *band = m_scene->bandAt(scenePos);
    if (!band)
        return -1;
    // Coordinates left of or above the band's origin are raised to 0 before snapping: with a 1 mm
    // grid, (-3, 12.4) becomes (0, 12).
    const QPointF local = band->mapFromScene(scenePos);
    *inBand = m_scene->snap(QPointF(std::max(0.0, local.x()), std::max(0.0, local.y())));
    return band->index();
}

void DesignerView::showPlacement(const QPoint &globalPos, const QSizeF &size)
{
    QPointF at;
    // An empty size gives band -1, which hides the mark, as does a point over no band.
    const int band = size.isEmpty() ? -1 : placementPoint(globalPos, &at);
    m_scene->showPlacement(band, QRectF(at, size));
}

void DesignerView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    placeRulers();
}

void DesignerView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // Only the first show scrolls to the top left; later ones keep the user's position.
    if (m_shown)
        return;
    m_shown = true;
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void DesignerView::placeRulers()
{
    // The viewport's geometry already leaves out the margins, so stepping back by the breadth
    // lands in them.
    const QRect area = viewport()->geometry();
    m_horizontalRuler->setGeometry(area.left(), area.top() - Ruler::kBreadth, area.width(),
                                   Ruler::kBreadth);
    m_verticalRuler->setGeometry(area.left() - Ruler::kBreadth, area.top(), Ruler::kBreadth,
                                 area.height());
}

void DesignerView::updateRulers()
{
    m_horizontalRuler->update();
    m_verticalRuler->update();
}

void DesignerView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The rulers are separate widgets and do not move with the scrolled contents.
    updateRulers();
}

void DesignerView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // The factors are reciprocal, so a step in and a step out cancel unless the limit cuts
        // one: 3.5 goes to 4, then back to 3.2.
        setZoom(m_zoom * (event->angleDelta().y() > 0 ? 1.25 : 0.8));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void DesignerView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    const QPointF scenePos = mapToScene(event->position().toPoint());
    m_horizontalRuler->setMouse(scenePos);
    m_verticalRuler->setMouse(scenePos);
}

void DesignerView::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    m_horizontalRuler->setMouse(std::nullopt);
    m_verticalRuler->setMouse(std::nullopt);
}

void DesignerView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_EMIT contextMenuWanted(event->globalPos());
    event->accept();
}

void DesignerView::keyPressEvent(QKeyEvent *event)
{
    // The first Escape clears the selected elements but keeps the current band.
    if (event->key() == Qt::Key_Escape && !m_scene->selectedElements().empty()) {
        m_scene->select(Selection{m_scene->currentBand(), {}});
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // With nothing selected, Escape is left unhandled so that it travels on to the parent
        // widget.
        event->ignore();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

} // namespace report
