/*
 * Adds an icon chosen per row to Qt's usual cell painting, by one of two routes. BeforeText puts
 * the icon into the style option, and Qt lays it out with the text; FromRightEdge lets the base
 * class paint the cell and then draws the icon over it. Each override returns early for the other
 * place, so the icon is not drawn twice.
 */
#include "orders/IconCellDelegate.h"

#include <QPainter>

namespace orders {

namespace {

constexpr int kIconSize = 16;

} // namespace

IconCellDelegate::IconCellDelegate(std::function<QIcon(int row)> iconFor, Place place,
                                   QObject *parent)
    : QStyledItemDelegate(parent)
    , m_iconFor(std::move(iconFor))
    , m_place(place)
{}

void IconCellDelegate::setOffsets(int fromRight, int fromTop)
{
    m_fromRight = fromRight;
    m_fromTop = fromTop;
}

void IconCellDelegate::initStyleOption(QStyleOptionViewItem *option,
                                       const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_place != Place::BeforeText)
        return;
    const QIcon icon = m_iconFor(index.row());
    if (icon.isNull())
        return;
    option->icon = icon;
    option->decorationSize = QSize(kIconSize, kIconSize);
    // Without this flag the style ignores the icon and leaves no room for it.
    option->features |= QStyleOptionViewItem::HasDecoration;
}

void IconCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (m_place != Place::FromRightEdge)
        return;
    const QIcon icon = m_iconFor(index.row());
    if (icon.isNull())
        return;
    const QRect cell = option.rect;
    // QRect::right() is the last pixel inside the cell, hence the + 1. For a cell from 100 to 199
    // and the default offset of 25, the icon starts at 199 + 1 - 25 = 175.
    const QRect target(cell.right() + 1 - m_fromRight, cell.top() + m_fromTop, kIconSize,
                       kIconSize);
    icon.paint(painter, target);
}

} // namespace orders
