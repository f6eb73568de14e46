#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace report {

class DesignerView;

/// A ruler in millimetres beside the designer's page. The horizontal one
/// counts from the bands' left edge (the left margin); the vertical one
/// counts again from the top of each band, since elements stand relative to
/// their band. A mark follows the mouse.
class Ruler : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBreadth = 22;

    Ruler(Qt::Orientation orientation, DesignerView *view);

    /// Where the mouse stands on the page; none while it is elsewhere.
    void setMouse(const std::optional<QPointF> &scenePos);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintHorizontal(QPainter &painter);
    void paintVertical(QPainter &painter);
    /// Draws the ticks of \a length millimetres from \a origin, numbered from 0;
    /// \a toPixel gives where a scene coordinate falls on the ruler.
    void paintTicks(QPainter &painter, double origin, double length,
                    const std::function<double(double)> &toPixel, double pixelsPerMm);

    Qt::Orientation m_orientation;
    DesignerView *m_view;
    std::optional<QPointF> m_mouse;
};

} // namespace report
