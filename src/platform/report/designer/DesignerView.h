#pragma once

#include <QGraphicsView>

namespace report {

class DesignerScene;

/// Shows the designer's page at a zoom: 1.0 is the printed size on this screen.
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

Q_SIGNALS:
    void zoomChanged(double zoom);

private:
    DesignerScene *m_scene;
    double m_zoom = 1.0;
};

} // namespace report
