#pragma once

#include "platform/report/model/Band.h"

#include <QGraphicsItem>

#include <vector>

namespace report {

class ElementItem;

/// A band as the designer draws it: a caption strip naming the band above
/// its printable area, the grid inside that area and a bottom edge that the
/// mouse drags to change the band's height. Its elements are child items.
/// The item's origin is the band's top-left corner, so children stand at the
/// elements' own coordinates.
class BandItem : public QGraphicsItem
{
public:
    /// Height of the caption strip above each band, millimetres.
    static constexpr double kCaptionHeight = 5.0;

    BandItem(int index, const Band &band, double width, QGraphicsItem *parent = nullptr);

    int index() const { return m_index; }
    /// The items of the band's elements, in the band's order (the children
    /// themselves are in stacking order, which follows the print layers).
    const std::vector<ElementItem *> &elements() const { return m_elements; }
    void addElement(ElementItem *element) { m_elements.push_back(element); }
    double width() const { return m_width; }
    /// The band's height while the mouse drags its edge.
    double height() const { return m_height; }
    void setHeight(double height);

    void setGrid(double step, bool visible);
    void setCurrent(bool current);

    /// The printable area, in the item's coordinates.
    QRectF area() const { return QRectF(0, 0, m_width, m_height); }
    /// True when a scene point lies on the strip or within the area.
    bool containsScenePoint(const QPointF &scenePos) const;
    /// True when a scene point lies on the bottom edge (within \a tolerance mm).
    bool onBottomEdge(const QPointF &scenePos, double tolerance) const;

    enum { Type = UserType + 2 };
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    QString captionText() const;

    int m_index;
    Band m_band;
    std::vector<ElementItem *> m_elements;
    double m_width;
    double m_height;
    double m_gridStep = 0;
    bool m_gridVisible = false;
    bool m_current = false;
};

} // namespace report
