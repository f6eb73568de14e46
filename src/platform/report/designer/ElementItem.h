#pragma once

#include "platform/report/designer/DataView.h"
#include "platform/report/designer/DesignerSelection.h"
#include "platform/report/model/Element.h"

#include <QGraphicsItem>

#include <memory>
#include <optional>

namespace report {

/// An element as the designer draws it, a child of its band's item so that
/// its position is the element's place in the band (millimetres). It shows
/// what the element is (a field its expression, a calculation its function)
/// rather than data, and the handles of a selected element.
class ElementItem : public QGraphicsItem
{
public:
    /// The eight resize handles, clockwise from the top-left corner.
    enum Handle {
        None = -1,
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        BottomLeft,
        Left,
    };

    ElementItem(const ElementRef &ref, const Element &element, QGraphicsItem *parent);

    ElementRef ref() const { return m_ref; }
    /// The mouse neither moves nor sizes a locked element.
    bool isLocked() const { return m_element.locked; }
    /// The element's box in the band while a drag moves or sizes it.
    QRectF geometry() const { return QRectF(pos(), m_size); }
    void setGeometry(const QRectF &geometry);

    /// Shows what the element prints instead of what it is; nullptr goes back.
    void setShown(std::shared_ptr<const ShownData> shown);
    /// Marks the element as one that will not print whole, saying why; empty: no mark.
    void setWarning(const QString &warning);
    QString warning() const { return m_warning; }

    /// The handle under a point of the scene, None when there is none.
    Handle handleAt(const QPointF &scenePos, double handleSize) const;
    void setHandleSize(double mm) { m_handleSize = mm; }

    enum { Type = UserType + 1 };
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    /// The handle's point on a rectangle.
    static QPointF handlePoint(const QRectF &rect, Handle handle);

private:
    bool hasHandle(Handle handle, double handleSize) const;
    void paintGraphic(QPainter *painter, const QRectF &rect) const;
    void paintShown(QPainter *painter, const QRectF &rect) const;
    /// Items drawn in the element's coordinates: a bar code's, a sample chart's.
    void paintDrawing(QPainter *painter, const DisplayList &drawing) const;
    void paintWarning(QPainter *painter, const QRectF &rect) const;

    ElementRef m_ref;
    Element m_element;
    QSizeF m_size;
    double m_handleSize = 1.6;
    std::shared_ptr<const ShownData> m_shown;
    mutable std::optional<DisplayList> m_sample; ///< a chart's or cross-tab's, once drawn
    QString m_warning;
};

/// The layer an element prints in: boxes and bar codes first, then pictures,
/// lines and text, whatever their order in the band; within a layer the
/// band's order stacks them.
int printLayer(ElementKind kind);

/// What the designer writes in an element's box: a label's text, a field's
/// expression, a calculation's function ("Soma de Produtos.VALOR").
QString designText(const Element &element);

} // namespace report
