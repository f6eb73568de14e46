#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

#include <functional>

namespace orders {

/// Paints a cell as usual plus a small icon chosen per row: before the text,
/// or at a fixed distance from the cell's right edge.
class IconCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class Place { BeforeText, FromRightEdge };

    /// \a iconFor gives the row's icon (a null icon for none).
    IconCellDelegate(std::function<QIcon(int row)> iconFor, Place place, QObject *parent = nullptr);

    /// For FromRightEdge: the icon's left edge this many pixels left of the
    /// cell's right edge, and its top this many pixels below the cell's top.
    void setOffsets(int fromRight, int fromTop);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    std::function<QIcon(int)> m_iconFor;
    Place m_place;
    int m_fromRight = 25;
    int m_fromTop = 1;
};

} // namespace orders
