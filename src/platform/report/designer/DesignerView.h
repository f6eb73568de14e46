#pragma once

#include <QGraphicsView>

namespace report {

class DesignerScene;
class Ruler;

/// Shows the designer's page at a zoom (1.0 is the printed size on this
/// screen) between rulers in millimetres. Ctrl + wheel zooms. It is also where
/// palettes drop new elements: showPlacement() marks the spot under a global
/// point, placementPoint() says which band and where.
class DesignerView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DesignerView(DesignerScene *scene, QWidget *parent = nullptr);

    DesignerScene *designerScene() const { return m_scene; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    /// Screen pixels per millimetre at zoom 1.
    double pixelsPerMm() const;

    /// True when the global point lies over the page's view.
    bool isOver(const QPoint &globalPos) const;
    /// The band under the global point (-1 for none) and the snapped place in it.
    int placementPoint(const QPoint &globalPos, QPointF *inBand) const;
    /// Marks where an element of \a size would land; an empty size hides the mark.
    void showPlacement(const QPoint &globalPos, const QSizeF &size);

Q_SIGNALS:
    void zoomChanged(double zoom);
    void contextMenuWanted(const QPoint &globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    /// The first show starts at the page's top-left corner, where a template begins.
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    /// Esc first lets go of the selection; with nothing selected it reaches the window.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void placeRulers();
    void updateRulers();

    DesignerScene *m_scene;
    Ruler *m_horizontalRuler;
    Ruler *m_verticalRuler;
    double m_zoom = 1.0;
    bool m_shown = false;
};

} // namespace report
