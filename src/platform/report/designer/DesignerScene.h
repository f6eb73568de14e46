#pragma once

#include "platform/report/designer/Alignment.h"
#include "platform/report/designer/DesignerSelection.h"
#include "platform/report/designer/ElementItem.h"

#include <QGraphicsScene>

#include <vector>

class QGraphicsLineItem;
class QGraphicsRectItem;

namespace report {

class BandItem;
class DataView;
class DesignerDocument;
struct DesignWarning;

/// The page of the template being designed, in millimetres: the bands one
/// under the other, each under its caption strip, with their elements. It
/// mirrors the document and rebuilds itself when the document changes. The
/// mouse selects (a click, Ctrl or Shift + click, a rubber band), moves and
/// sizes elements and drags a band's bottom edge; each drag ends in one
/// document command, snapped to the grid when snapping is on.
class DesignerScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DesignerScene(DesignerDocument &document, QObject *parent = nullptr);

    DesignerDocument &document() const { return m_document; }
    const std::vector<BandItem *> &bandItems() const { return m_bands; }
    BandItem *bandItem(int index) const;
    ElementItem *elementItem(const ElementRef &ref) const;
    /// The band whose strip or area holds the scene point, nullptr for none.
    BandItem *bandAt(const QPointF &scenePos) const;
    /// The topmost element under the scene point.
    ElementItem *elementAt(const QPointF &scenePos) const;

    /// The band new elements and pasted ones go to: the band last clicked.
    int currentBand() const { return m_currentBand; }
    void setCurrentBand(int band);
    std::vector<ElementRef> selectedElements() const;
    void select(const Selection &selection);
    void selectAll();

    double gridStep() const { return m_gridStep; }
    void setGrid(double step, bool visible);
    bool isGridVisible() const { return m_gridVisible; }
    bool snaps() const { return m_snap; }
    void setSnap(bool snap) { m_snap = snap; }
    /// The value on the grid nearest to \a mm when snapping is on.
    double snap(double mm) const;
    QPointF snap(const QPointF &mm) const;

    /// Shows what the elements print for the first records (\a data), or
    /// what they are (nullptr).
    void setDataView(const DataView *data);
    bool showsData() const { return m_data != nullptr; }
    /// Marks the elements the warnings name (kept over rebuilds until the next call).
    void setWarnings(const std::vector<DesignWarning> &warnings);

    /// Marks where a dropped element would land (in band coordinates); a band
    /// of -1 hides the mark.
    void showPlacement(int band, const QRectF &rect);

    /// The alignment guides shown while dragging: a vertical line at an x, a
    /// horizontal one at a y (scene millimetres), nothing for none.
    std::optional<double> verticalGuide() const;
    std::optional<double> horizontalGuide() const;

    /// Handles and edges are this many pixels wide whatever the zoom.
    void setPixelsPerMm(double pixelsPerMm);

    /// Builds the items again from the document and selects \a selection.
    void rebuild(const Selection &selection);

Q_SIGNALS:
    void selectionChangedTo(const std::vector<report::ElementRef> &elements, int band);
    void cursorWanted(Qt::CursorShape shape);
    /// The bands were laid out again (rebuilt, or one's height is being dragged).
    void layoutChanged();
    /// Where the element being dragged or sized stands now (band coordinates),
    /// or the height of the band whose edge is dragged (an empty width).
    void dragging(const QRectF &geometry);
    /// An element was double-clicked: the clerk wants to edit what it prints.
    void elementActivated(const report::ElementRef &ref);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    enum class Drag { None, Move, Resize, BandHeight, Rubber };

    void layoutBands();
    void announceSelection();
    void hoverCursor(const QPointF &scenePos);
    void moveSelection(const QPointF &scenePos);
    void resizeElement(const QPointF &scenePos);
    void finishMove();
    void finishResize();
    void finishBandHeight();
    /// The edges and centres of every element the drag leaves where it is,
    /// and the bands' sides: where a dragged edge finds a guide.
    void collectGuideTargets();
    std::optional<Guide> guideFor(const std::vector<double> &values, bool vertical) const;
    void showGuide(bool vertical, const std::optional<Guide> &guide);
    void hideGuides();
    double handleSize() const;
    /// The band a point belongs to for an element being dropped or moved there.
    int bandIndexAt(const QPointF &scenePos) const;

    void applyWarnings();

    DesignerDocument &m_document;
    const DataView *m_data = nullptr;
    std::vector<std::pair<ElementRef, QString>> m_warnings;
    std::vector<BandItem *> m_bands;
    int m_currentBand = -1;
    double m_gridStep = 1.0;
    bool m_gridVisible = true;
    bool m_snap = true;
    double m_pixelsPerMm = 4.0;

    Drag m_drag = Drag::None;
    QPointF m_pressPos;
    bool m_dragged = false;
    ElementItem *m_grabbed = nullptr;
    ElementItem::Handle m_handle = ElementItem::None;
    std::vector<std::pair<ElementItem *, QRectF>> m_startGeometry;
    BandItem *m_sizedBand = nullptr;
    QGraphicsRectItem *m_rubber = nullptr;
    QGraphicsRectItem *m_placement = nullptr;
    std::vector<double> m_guideXs;
    std::vector<double> m_guideYs;
    QGraphicsLineItem *m_guides[2] = {nullptr, nullptr}; ///< vertical, horizontal
};

} // namespace report
