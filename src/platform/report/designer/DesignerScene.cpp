/*
 * Shows the template as band and element items and turns mouse gestures on them into undo
 * commands. A press picks the gesture and records the starting geometry, moves change the items
 * alone, and the release builds a command and pushes it to the document. An accepted command makes
 * the document emit changed(), and rebuild() then recreates the items from the template; after a
 * refusal rebuild() is called directly to put them back. Item pointers therefore do not outlive a
 * change. Scene units are millimetres, and elements lie in their band's coordinates.
 */
#include "platform/report/designer/DesignerScene.h"

#include "platform/report/designer/BandCommands.h"
#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DesignChecks.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/ElementCommands.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// The constants ending in Pixels are screen distances, divided by m_pixelsPerMm where they are
// used so that they feel the same at each zoom. The margin and the minimum size are millimetres.
constexpr double kSceneMargin = 10.0;
constexpr double kHandlePixels = 7.0;
constexpr double kEdgePixels = 4.0;
constexpr double kDragStartPixels = 3.0;
constexpr double kMinimumSize = 0.5;
constexpr double kGuidePixels = 5.0;

const QColor kDesk(0x8A, 0x94, 0xA0);
const QColor kMarginArea(0xF4, 0xF6, 0xF8);
const QColor kGuide(0xD0, 0x21, 0x8C);

// Opposite corners lie on the same diagonal and share a cursor.
Qt::CursorShape handleCursor(ElementItem::Handle handle)
{
    switch (handle) {
    case ElementItem::TopLeft:
    case ElementItem::BottomRight:
        return Qt::SizeFDiagCursor;
    case ElementItem::TopRight:
    case ElementItem::BottomLeft:
        return Qt::SizeBDiagCursor;
    case ElementItem::Top:
    case ElementItem::Bottom:
        return Qt::SizeVerCursor;
    case ElementItem::Left:
    case ElementItem::Right:
        return Qt::SizeHorCursor;
    case ElementItem::None:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

DesignerScene::DesignerScene(DesignerDocument &document, QObject *parent)
    : QGraphicsScene(parent)
    , m_document(document)
{
    setBackgroundBrush(kDesk);
    connect(&m_document, &DesignerDocument::changed, this, &DesignerScene::rebuild);
    // changed() reports later changes only, so the first build is called here, with the first band
    // current, or -1 for a template without bands.
    rebuild(Selection{m_document.tpl().bands.empty() ? -1 : 0, {}});
}

// Null for an index outside the page, so references left from before a change can be looked up.
BandItem *DesignerScene::bandItem(int index) const
{
    if (index < 0 || index >= int(m_bands.size()))
        return nullptr;
    return m_bands[size_t(index)];
}

ElementItem *DesignerScene::elementItem(const ElementRef &ref) const
{
    BandItem *band = bandItem(ref.band);
    if (!band)
        return nullptr;
    if (ref.index < 0 || ref.index >= int(band->elements().size()))
        return nullptr;
    return band->elements()[size_t(ref.index)];
}

BandItem *DesignerScene::bandAt(const QPointF &scenePos) const
{
    for (BandItem *band : m_bands) {
        if (band->containsScenePoint(scenePos))
            return band;
    }
    return nullptr;
}

// items() lists the topmost item first, so the first match is the one seen on top. The test
// against geometry leaves out whatever an item may cover beyond its own box.
ElementItem *DesignerScene::elementAt(const QPointF &scenePos) const
{
    const QList<QGraphicsItem *> under = items(scenePos);
    for (QGraphicsItem *item : under) {
        auto *element = qgraphicsitem_cast<ElementItem *>(item);
        if (element && element->geometry().contains(element->parentItem()->mapFromScene(scenePos)))
            return element;
    }
    return nullptr;
}

int DesignerScene::bandIndexAt(const QPointF &scenePos) const
{
    // Between the strip and the area the point belongs to the area below it.
    for (BandItem *band : m_bands) {
        const QPointF local = band->mapFromScene(scenePos);
        // The caption strip above a band counts as part of it, the bottom edge as part of what
        // follows, and x is ignored. Above the first strip or below the last band the result is
        // -1.
        if (local.y() >= -BandItem::kCaptionHeight && local.y() < band->height())
            return band->index();
    }
    return -1;
}

// Does not announce the change; the callers here follow with announceSelection().
void DesignerScene::setCurrentBand(int band)
{
    m_currentBand = band;
    for (BandItem *item : m_bands)
        item->setCurrent(item->index() == band);
}

// In band order, then in the order of each band's elements, whatever order they were selected in.
std::vector<ElementRef> DesignerScene::selectedElements() const
{
    std::vector<ElementRef> refs;
    for (BandItem *band : m_bands) {
        for (ElementItem *element : band->elements()) {
            if (element->isSelected())
                refs.push_back(element->ref());
        }
    }
    return refs;
}

void DesignerScene::select(const Selection &selection)
{
    clearSelection();
    // References to elements that no longer exist are skipped.
    for (const ElementRef &ref : selection.elements) {
        if (ElementItem *item = elementItem(ref))
            item->setSelected(true);
    }
    // A band outside the page leaves the current one as it is, unless that one is gone too: with
    // band 4 current and three bands left, band 2 becomes current; with none left, -1.
    if (selection.band >= 0 && selection.band < int(m_bands.size()))
        setCurrentBand(selection.band);
    else if (m_currentBand >= int(m_bands.size()))
        setCurrentBand(int(m_bands.size()) - 1);
    // Sent once, after items and band are both set, so listeners see the final state.
    announceSelection();
}

void DesignerScene::selectAll()
{
    for (BandItem *band : m_bands) {
        for (ElementItem *element : band->elements())
            element->setSelected(true);
    }
    announceSelection();
}

void DesignerScene::announceSelection()
{
    Q_EMIT selectionChangedTo(selectedElements(), m_currentBand);
}

void DesignerScene::setGrid(double step, bool visible)
{
    // snap() divides by the step, so zero or less is replaced by 1. Both values are kept for the
    // bands a later rebuild() creates.
    m_gridStep = step > 0 ? step : 1.0;
    m_gridVisible = visible;
    for (BandItem *band : m_bands)
        band->setGrid(m_gridStep, m_gridVisible);
}

double DesignerScene::snap(double mm) const
{
    // Without snapping, lengths are still held to hundredths of a millimetre.
    if (!m_snap)
        return edits::roundMm(mm);
    // With a step of 2.5, 7.3 is 2.92 steps, rounds to 3 and gives 7.5.
    return edits::roundMm(std::round(mm / m_gridStep) * m_gridStep);
}

QPointF DesignerScene::snap(const QPointF &mm) const
{
    return QPointF(snap(mm.x()), snap(mm.y()));
}

// The rectangle is in the band's coordinates; an index without a band hides the marker.
void DesignerScene::showPlacement(int band, const QRectF &rect)
{
    BandItem *item = bandItem(band);
    if (!item) {
        if (m_placement)
            m_placement->hide();
        return;
    }
    // Created on first use, and again after a rebuild(), which deletes it with the other items.
    if (!m_placement) {
        m_placement = new QGraphicsRectItem;
        // Width 0 makes a cosmetic pen, one pixel wide at each zoom.
        m_placement->setPen(QPen(QColor(0x2E, 0x86, 0xC1), 0, Qt::DashLine));
        m_placement->setBrush(QColor(0x2E, 0x86, 0xC1, 40));
        m_placement->setZValue(1000);
        addItem(m_placement);
    }
    m_placement->setRect(item->mapRectToScene(rect));
    m_placement->show();
}

void DesignerScene::setPixelsPerMm(double pixelsPerMm)
{
    m_pixelsPerMm = pixelsPerMm;
    for (BandItem *band : m_bands) {
        for (ElementItem *element : band->elements())
            element->setHandleSize(handleSize());
    }
}

// Seven pixels expressed in millimetres: at 3.5 pixels per millimetre a handle measures 2.
double DesignerScene::handleSize() const
{
    return kHandlePixels / m_pixelsPerMm;
}

void DesignerScene::rebuild(const Selection &selection)
{
    // clear() deletes the items these members point to, so they are reset first and a drag in
    // progress is given up.
    m_drag = Drag::None;
    m_grabbed = nullptr;
    m_sizedBand = nullptr;
    m_rubber = nullptr;
    m_placement = nullptr;
    m_guides[0] = m_guides[1] = nullptr;
    m_startGeometry.clear();
    clear();
    m_bands.clear();

    const Template &tpl = m_document.tpl();
    const double width = edits::bandWidth(tpl);
    // Items are added in template order, so positions in m_bands and elements() match the indices
    // in an ElementRef.
    for (int b = 0; b < int(tpl.bands.size()); ++b) {
        const Band &band = tpl.bands[size_t(b)];
        auto *bandItem = new BandItem(b, band, width);
        bandItem->setGrid(m_gridStep, m_gridVisible);
        addItem(bandItem);
        m_bands.push_back(bandItem);
        for (int e = 0; e < int(band.elements.size()); ++e) {
            // The band item is the parent: the element moves with it and is deleted with it.
            auto *element = new ElementItem({b, e}, band.elements[size_t(e)], bandItem);
            element->setHandleSize(handleSize());
            if (m_data)
                element->setShown(std::make_shared<const ShownData>(
                        m_data->shown(band.elements[size_t(e)], band, tpl)));
            bandItem->addElement(element);
        }
    }
    // Bands need their places before the selection is announced; select() comes last so that
    // listeners find a finished page.
    layoutBands();
    applyWarnings();
    select(selection);
}

void DesignerScene::setDataView(const DataView *data)
{
    // The view is held by pointer and read at each rebuild(), so it must live until another one,
    // or null, is set.
    m_data = data;
    rebuild(Selection{m_currentBand, selectedElements()});
}

void DesignerScene::setWarnings(const std::vector<DesignWarning> &warnings)
{
    m_warnings.clear();
    // Kept by ElementRef rather than by item, so rebuild() can put the texts on the new items.
    for (const DesignWarning &warning : warnings)
        m_warnings.emplace_back(warning.element, warning.text);
    applyWarnings();
}

void DesignerScene::applyWarnings()
{
    // Old texts go first because the loop below appends: two warnings for one element become two
    // lines, and without the reset a second run would repeat them.
    for (BandItem *band : m_bands) {
        for (ElementItem *element : band->elements())
            element->setWarning(QString());
    }
    for (const auto &[ref, text] : m_warnings) {
        if (ElementItem *element = elementItem(ref))
            element->setWarning(element->warning().isEmpty()
                                        ? text
                                        : element->warning() + QLatin1Char('\n') + text);
    }
}

void DesignerScene::layoutBands()
{
    double y = 0;
    for (BandItem *band : m_bands) {
        // A band's origin is the top of its area, below its caption strip. For a strip of height c
        // and bands of 10 and 6, the origins are c and 2c + 10.
        y += BandItem::kCaptionHeight;
        band->setPos(0, y);
        y += band->height();
    }
    const PageSetup &page = m_document.tpl().page;
    // Scene x 0 is the left margin line, so the sheet starts at -marginLeft. The 20 keeps a
    // visible sheet when the bands are low or there are none.
    setSceneRect(QRectF(-page.marginLeft - kSceneMargin, -kSceneMargin,
                        page.pageSize().width() + 2 * kSceneMargin,
                        std::max(y, 20.0) + 2 * kSceneMargin));
    update();
    Q_EMIT layoutChanged();
}

void DesignerScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, kDesk);
    const PageSetup &page = m_document.tpl().page;
    // Takes back the height layoutBands() put into the scene rectangle: bands reaching 50 give 70
    // there and 50 here. The sheet is thus as tall as the bands, not as the paper.
    const double height = sceneRect().height() - 2 * kSceneMargin;
    const QRectF sheet(-page.marginLeft, 0, page.pageSize().width(), height);
    painter->fillRect(sheet.translated(0.8, 0.8), kDesk.darker(130));
    painter->fillRect(sheet, kMarginArea);
}

// The order of the tests decides what is grabbed: a handle of a selected element, then an element,
// then a band's bottom edge; otherwise a rubber band starts. hoverCursor() follows the same order,
// so a change to one belongs in the other.
void DesignerScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    if (event->button() == Qt::RightButton) {
        // The context menu acts on what was clicked.
        ElementItem *item = elementAt(pos);
        // An element already selected leaves the whole selection as it is.
        if (item && !item->isSelected()) {
            clearSelection();
            item->setSelected(true);
            setCurrentBand(item->ref().band);
            announceSelection();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = pos;
    // Stays false until the pointer has travelled far enough; a release before that pushes
    // nothing.
    m_dragged = false;
    m_startGeometry.clear();
    const bool toggle = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);

    for (const ElementRef &ref : selectedElements()) {
        ElementItem *item = elementItem(ref);
        const ElementItem::Handle handle = item->handleAt(pos, handleSize());
        // With Ctrl or Shift held, handles are passed over so that the click can toggle the
        // element instead.
        if (handle != ElementItem::None && !toggle) {
            m_drag = Drag::Resize;
            m_grabbed = item;
            m_handle = handle;
            // Resizing works on one element; resizeElement() reads this first entry.
            m_startGeometry.emplace_back(item, item->geometry());
            // Must follow the filling of m_startGeometry, since the elements listed there are left
            // out of the targets.
            collectGuideTargets();
            return;
        }
    }
    if (ElementItem *item = elementAt(pos)) {
        setCurrentBand(item->ref().band);
        if (toggle) {
            // Pressing an element that is already selected keeps the others selected, so they move
            // together.
            item->setSelected(!item->isSelected());
        } else if (!item->isSelected()) {
            clearSelection();
            item->setSelected(true);
        }
        announceSelection();
        // An element just toggled off, or a locked one, starts no drag.
        if (!item->isSelected() || item->isLocked()) {
            m_drag = Drag::None;
            return;
        }
        m_drag = Drag::Move;
        m_grabbed = item;
        // Locked elements stay behind even when selected with others. The grabbed one is selected
        // and unlocked at this point, so it has an entry, which moveSelection() relies on.
        for (const ElementRef &ref : selectedElements()) {
            ElementItem *selected = elementItem(ref);
            if (!selected->isLocked())
                m_startGeometry.emplace_back(selected, selected->geometry());
        }
        collectGuideTargets();
        return;
    }
    const double edge = kEdgePixels / m_pixelsPerMm;
    for (BandItem *band : m_bands) {
        if (band->onBottomEdge(pos, edge)) {
            m_drag = Drag::BandHeight;
            m_sizedBand = band;
            setCurrentBand(band->index());
            clearSelection();
            announceSelection();
            return;
        }
    }
    if (BandItem *band = bandAt(pos))
        setCurrentBand(band->index());
    // With Ctrl or Shift the rubber band adds to the selection.
    if (!toggle)
        clearSelection();
    announceSelection();
    m_drag = Drag::Rubber;
    m_rubber = new QGraphicsRectItem(QRectF(pos, pos));
    QPen pen(QColor(0x2E, 0x86, 0xC1), 0, Qt::DashLine);
    m_rubber->setPen(pen);
    m_rubber->setBrush(QColor(0x2E, 0x86, 0xC1, 30));
    m_rubber->setZValue(1000);
    addItem(m_rubber);
}

void DesignerScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    if (m_drag == Drag::None || !(event->buttons() & Qt::LeftButton)) {
        hoverCursor(pos);
        return;
    }
    if (!m_dragged) {
        const QPointF moved = (pos - m_pressPos) * m_pixelsPerMm;
        // At 4 pixels per millimetre a move of 0.5 by 0.2 mm is 2.8 pixels and still a click; 0.5
        // by 0.3 is 3.2 and starts the drag. Once started, coming back to the press point does not
        // end it.
        if (moved.manhattanLength() < kDragStartPixels)
            return;
        m_dragged = true;
    }
    switch (m_drag) {
    case Drag::Move:
        moveSelection(pos);
        break;
    case Drag::Resize:
        resizeElement(pos);
        break;
    case Drag::BandHeight: {
        // The snapped distance from the top of the band's area to the pointer, kept to at least 1
        // mm below.
        const double height = snap(pos.y() - m_sizedBand->scenePos().y());
        m_sizedBand->setHeight(std::max(height, 1.0));
        // The bands below follow at once; the template gets the height in finishBandHeight().
        layoutBands();
        // Only the height carries a value in this rectangle.
        Q_EMIT dragging(QRectF(0, 0, 0, m_sizedBand->height()));
        break;
    }
    case Drag::Rubber:
        // Dragging up or left gives a negative size, which normalized() turns round.
        m_rubber->setRect(QRectF(m_pressPos, pos).normalized());
        break;
    case Drag::None:
        break;
    }
}

void DesignerScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    // Copied and reset before anything is pushed: a push can lead to rebuild(), which resets
    // m_drag and deletes the items.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    hideGuides();
    if (drag == Drag::Rubber) {
        const QRectF area = m_rubber->rect();
        removeItem(m_rubber);
        delete m_rubber;
        m_rubber = nullptr;
        if (m_dragged) {
            for (BandItem *band : m_bands) {
                for (ElementItem *item : band->elements()) {
                    const QRectF box = band->mapRectToScene(item->geometry());
                    // intersects() is false for a box without width or height, such as a flat
                    // line, so its centre is tested instead.
                    if (box.intersects(area) || (box.isEmpty() && area.contains(box.center())))
                        item->setSelected(true);
                }
            }
            announceSelection();
        }
        return;
    }
    if (!m_dragged)
        return;
    switch (drag) {
    case Drag::Move:
        finishMove();
        break;
    case Drag::Resize:
        finishResize();
        break;
    case Drag::BandHeight:
        finishBandHeight();
        break;
    default:
        break;
    }
}

void DesignerScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (ElementItem *item = elementAt(event->scenePos()))
        Q_EMIT elementActivated(item->ref());
}

void DesignerScene::hoverCursor(const QPointF &scenePos)
{
    for (const ElementRef &ref : selectedElements()) {
        const ElementItem::Handle handle = elementItem(ref)->handleAt(scenePos, handleSize());
        if (handle != ElementItem::None) {
            Q_EMIT cursorWanted(handleCursor(handle));
            return;
        }
    }
    if (ElementItem *element = elementAt(scenePos)) {
        // A locked element can be selected but not moved, so it shows the plain arrow.
        Q_EMIT cursorWanted(element->isLocked() ? Qt::ArrowCursor : Qt::SizeAllCursor);
        return;
    }
    const double edge = kEdgePixels / m_pixelsPerMm;
    for (BandItem *band : m_bands) {
        if (band->onBottomEdge(scenePos, edge)) {
            Q_EMIT cursorWanted(Qt::SizeVerCursor);
            return;
        }
    }
    Q_EMIT cursorWanted(Qt::ArrowCursor);
}

void DesignerScene::moveSelection(const QPointF &scenePos)
{
    QRectF grabbedStart;
    QRectF moving; // all that moves, in scene millimetres
    // Works from the geometry at the press, not from the last step, so rounding does not add up
    // during the drag.
    for (const auto &[item, start] : m_startGeometry) {
        if (item == m_grabbed)
            grabbedStart = start;
        moving |= item->parentItem()->mapRectToScene(start);
    }
    const QPointF free = scenePos - m_pressPos;
    // The grabbed element's corner is snapped and the rest move by the same amount, keeping their
    // distances. On a grid of 5, a left edge at 12 moved by 4.2 reaches 16.2, snaps to 15 and
    // gives a shift of 3.
    QPointF delta = snap(grabbedStart.topLeft() + free) - grabbedStart.topLeft();
    // A guide within reach wins over the grid.
    const std::optional<Guide> vertical = guideFor(
            {moving.left() + free.x(), moving.center().x() + free.x(), moving.right() + free.x()},
            true);
    const std::optional<Guide> horizontal = guideFor(
            {moving.top() + free.y(), moving.center().y() + free.y(), moving.bottom() + free.y()},
            false);
    // The offset is added to the free movement, not to the snapped one, because guideFor() was
    // given unsnapped positions. The axes are independent: x may follow a guide while y keeps the
    // grid.
    if (vertical)
        delta.setX(free.x() + vertical->offset);
    if (horizontal)
        delta.setY(free.y() + horizontal->offset);
    showGuide(true, vertical);
    showGuide(false, horizontal);
    for (const auto &[item, start] : m_startGeometry)
        item->setGeometry(start.translated(delta));
    Q_EMIT dragging(m_grabbed->geometry());
}

// Gathered once per press, in scene coordinates: the edges of each band's area, and the edges and
// centre of each element that stays put. A box from x 10 to 40 gives 10, 25 and 40.
void DesignerScene::collectGuideTargets()
{
    m_guideXs.clear();
    m_guideYs.clear();
    auto moving = [this](ElementItem *item) {
        return std::any_of(m_startGeometry.begin(), m_startGeometry.end(),
                           [item](const auto &entry) { return entry.first == item; });
    };
    for (BandItem *band : m_bands) {
        const QRectF area = band->mapRectToScene(band->area());
        m_guideXs.insert(m_guideXs.end(), {area.left(), area.right()});
        m_guideYs.insert(m_guideYs.end(), {area.top(), area.bottom()});
        for (ElementItem *item : band->elements()) {
            if (moving(item))
                continue;
            const QRectF box = band->mapRectToScene(item->geometry());
            m_guideXs.insert(m_guideXs.end(), {box.left(), box.center().x(), box.right()});
            m_guideYs.insert(m_guideYs.end(), {box.top(), box.center().y(), box.bottom()});
        }
    }
}

// The reach is five screen pixels, or 1.25 mm at 4 pixels per millimetre.
std::optional<Guide> DesignerScene::guideFor(const std::vector<double> &values,
                                             bool vertical) const
{
    return nearestGuide(values, vertical ? m_guideXs : m_guideYs, kGuidePixels / m_pixelsPerMm);
}

void DesignerScene::showGuide(bool vertical, const std::optional<Guide> &guide)
{
    // A reference to the slot, so a line created below is stored in m_guides: 0 for the vertical
    // one, 1 for the horizontal.
    QGraphicsLineItem *&line = m_guides[vertical ? 0 : 1];
    if (!guide) {
        if (line)
            line->hide();
        return;
    }
    if (!line) {
        line = new QGraphicsLineItem;
        line->setPen(QPen(kGuide, 0, Qt::DashLine));
        line->setZValue(1000);
        addItem(line);
    }
    const QRectF page = sceneRect();
    line->setLine(vertical ? QLineF(guide->at, page.top(), guide->at, page.bottom())
                           : QLineF(page.left(), guide->at, page.right(), guide->at));
    line->show();
}

void DesignerScene::hideGuides()
{
    showGuide(true, std::nullopt);
    showGuide(false, std::nullopt);
}

// The guide's scene x, or nothing while no vertical guide shows.
std::optional<double> DesignerScene::verticalGuide() const
{
    if (!m_guides[0] || !m_guides[0]->isVisible())
        return std::nullopt;
    return m_guides[0]->line().x1();
}

std::optional<double> DesignerScene::horizontalGuide() const
{
    if (!m_guides[1] || !m_guides[1]->isVisible())
        return std::nullopt;
    return m_guides[1]->line().y1();
}

void DesignerScene::resizeElement(const QPointF &scenePos)
{
    const QRectF start = m_startGeometry.front().second;
    // The element's geometry is in band coordinates while guide targets are in scene coordinates;
    // bandTop converts y between the two.
    const QPointF free = m_grabbed->parentItem()->mapFromScene(scenePos);
    QPointF pos = snap(free);
    // The dragged edges find guides as a moved box does (scene and band share x).
    const double bandTop = m_grabbed->parentItem()->scenePos().y();
    // The top and bottom handles leave x alone, the left and right ones y; an axis that does not
    // move looks for no guide.
    const bool movesX = m_handle != ElementItem::Top && m_handle != ElementItem::Bottom;
    const bool movesY = m_handle != ElementItem::Left && m_handle != ElementItem::Right;
    const std::optional<Guide> vertical = movesX ? guideFor({free.x()}, true) : std::nullopt;
    const std::optional<Guide> horizontal = movesY ? guideFor({free.y() + bandTop}, false)
                                                   : std::nullopt;
    if (vertical)
        pos.setX(vertical->at);
    if (horizontal)
        pos.setY(horizontal->at - bandTop);
    showGuide(true, vertical);
    showGuide(false, horizontal);
    double left = start.left();
    double top = start.top();
    double right = start.right();
    double bottom = start.bottom();
    switch (m_handle) {
    case ElementItem::TopLeft:
        left = pos.x();
        top = pos.y();
        break;
    case ElementItem::Top:
        top = pos.y();
        break;
    case ElementItem::TopRight:
        right = pos.x();
        top = pos.y();
        break;
    case ElementItem::Right:
        right = pos.x();
        break;
    case ElementItem::BottomRight:
        right = pos.x();
        bottom = pos.y();
        break;
    case ElementItem::Bottom:
        bottom = pos.y();
        break;
    case ElementItem::BottomLeft:
        left = pos.x();
        bottom = pos.y();
        break;
    case ElementItem::Left:
        left = pos.x();
        break;
    case ElementItem::None:
        break;
    }
    // The edge being dragged stops short of the opposite one.
    left = std::min(left, right - kMinimumSize);
    top = std::min(top, bottom - kMinimumSize);
    right = std::max(right, left + kMinimumSize);
    bottom = std::max(bottom, top + kMinimumSize);
    m_grabbed->setGeometry(QRectF(QPointF(left, top), QPointF(right, bottom)));
    Q_EMIT dragging(m_grabbed->geometry());
}

// Builds three parallel lists, of elements, target bands and geometries there, and makes one
// command of them. The items are read before the push, which can delete them.
void DesignerScene::finishMove()
{
    std::vector<ElementRef> refs;
    std::vector<int> bands;
    std::vector<QRectF> geometries;
    for (const auto &[item, start] : m_startGeometry) {
        const ElementRef ref = item->ref();
        const QRectF now = item->geometry();
        const QPointF sceneTopLeft = item->parentItem()->mapToScene(now.topLeft());
        // The top-left corner decides the band. Outside the bands the element stays in its own,
        // and placedInBand() brings it back within the width and below the top.
        int band = bandIndexAt(sceneTopLeft);
        QRectF geometry = now;
        if (band < 0 || band == ref.band) {
            band = ref.band;
        } else {
            const QPointF local = m_bands[size_t(band)]->mapFromScene(sceneTopLeft);
            // Snapped again because the new band's origin need not lie on the old band's grid; the
            // size is kept.
            geometry = QRectF(snap(local), now.size());
        }
        // What the mouse puts in a band lies within it; the band grows to hold it.
        geometry = edits::placedInBand(m_document.tpl(), geometry);
        // An element that ended where it began is left out of the command.
        if (band == ref.band && geometry == start)
            continue;
        refs.push_back(ref);
        bands.push_back(band);
        geometries.push_back(geometry);
    }
    // push() holds back changed() during its trial run, so after a refusal the items still lie
    // where the mouse left them and have to be rebuilt. The same goes for a drag that came to no
    // change.
    const Selection before{m_currentBand, selectedElements()};
    if (refs.empty() || !m_document.push(moveElementsCommand(m_document, refs, bands, geometries)))
        rebuild(before);
}

void DesignerScene::finishResize()
{
    const ElementRef ref = m_grabbed->ref();
    // A copy to carry the new geometry; the template itself is changed by the command alone.
    Element element = m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
    element.geometry = edits::placedInBand(m_document.tpl(), m_grabbed->geometry());
    const Selection before{m_currentBand, selectedElements()};
    auto *command = new QUndoCommand(QStringLiteral("Redimensionar"));
    // The band grows before the element changes, and undo takes the two back in reverse.
    growBandsToHold(m_document, {{ref.band, element.geometry.bottom()}}, command);
    new ChangeElements(m_document, command->text(), {ref}, {element}, NoMerge, command);
    if (!m_document.push(command))
        rebuild(before);
}

void DesignerScene::finishBandHeight()
{
    const int index = m_sizedBand->index();
    Band band = m_document.tpl().bands[size_t(index)];
    band.height = edits::roundMm(m_sizedBand->height());
    const Selection before{index, {}};
    // An unchanged height leaves no step in the history; rebuild() then just shows the template's
    // height again.
    if (band.height == m_document.tpl().bands[size_t(index)].height
        || !m_document.push(new ChangeBands(m_document, QStringLiteral("Altura da banda"), {index},
                                            {band})))
        rebuild(before);
}

} // namespace report
