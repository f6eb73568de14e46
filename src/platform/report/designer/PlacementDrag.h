#pragma once

#include "platform/report/model/Element.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QAbstractItemView;
class QModelIndex;

namespace report {

class DesignerView;

/// Drags an element from a list (the palette, the field list) onto the page:
/// press on an entry, move over a band (a dashed box shows where it will
/// stand, snapped to the grid), release to drop it there; releasing
/// elsewhere or Esc gives it up. It follows the mouse the list has grabbed
/// since the press, so it needs no platform drag and drop.
class PlacementDrag : public QObject
{
    Q_OBJECT

public:
    /// The element an entry places (its size matters, not its place); none
    /// for entries that do not place one.
    using Factory = std::function<std::optional<Element>(const QModelIndex &)>;
    /// Places the element in the band, its geometry set to the drop place.
    using Drop = std::function<void(int band, const Element &element)>;

    PlacementDrag(QAbstractItemView *source, DesignerView *target, Factory factory, Drop drop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cancel();

    QAbstractItemView *m_source;
    DesignerView *m_target;
    Factory m_factory;
    Drop m_drop;
    std::optional<Element> m_pending;
    QPoint m_pressGlobal;
    bool m_active = false;
};

} // namespace report
