/*
 * Shows a tree with two bold groups, one entry per band kind and one per element kind, each entry
 * holding its kind as an int under a role of its own. Activating an entry reads that role back
 * through bandKind() or elementKind() and emits the matching signal. The captions serve display
 * alone, so they can change without touching the lookups.
 */
#include "platform/report/designer/ElementPalette.h"

#include "platform/ui/FormKeys.h"

#include <QHeaderView>

namespace report {

namespace {

// Two roles, so the one that holds data tells a band entry from an element entry; the group
// headings hold neither.
enum Role { BandRole = Qt::UserRole + 1, ElementRole };

} // namespace

std::vector<BandKind> allBandKinds()
{
    // Counts from 0 up to PageFooter, so BandKind must stay without gaps and a kind declared after
    // PageFooter would be left out.
    std::vector<BandKind> kinds;
    for (int kind = 0; kind <= int(BandKind::PageFooter); ++kind)
        kinds.push_back(BandKind(kind));
    return kinds;
}

std::vector<ElementKind> allElementKinds()
{
    // The same walk over ElementKind, which must be without gaps and end at CrossTab.
    std::vector<ElementKind> kinds;
    for (int kind = 0; kind <= int(ElementKind::CrossTab); ++kind)
        kinds.push_back(ElementKind(kind));
    return kinds;
}

ElementPalette::ElementPalette(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setProperty(ui::FormKeys::kTakesEnter, true);
    m_bands = new QTreeWidgetItem(this, {QStringLiteral("Bandas")});
    m_elements = new QTreeWidgetItem(this, {QStringLiteral("Elementos")});
    for (QTreeWidgetItem *group : {m_bands, m_elements}) {
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        // Enabled alone: a heading can be expanded but neither selected nor dragged.
        group->setFlags(Qt::ItemIsEnabled);
    }
    for (const BandKind kind : allBandKinds()) {
        auto *item = new QTreeWidgetItem(m_bands, {bandCaption(kind)});
        item->setData(0, BandRole, int(kind));
        item->setToolTip(0, QStringLiteral("Clique duas vezes para inserir a banda"));
    }
    for (const ElementKind kind : allElementKinds()) {
        auto *item = new QTreeWidgetItem(m_elements, {elementCaption(kind)});
        item->setData(0, ElementRole, int(kind));
        item->setToolTip(0, QStringLiteral("Arraste até uma banda, ou clique duas vezes para "
                                           "inserir na banda selecionada"));
    }
    expandAll();
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QModelIndex index = indexFromItem(item);
        // A heading gives nullopt in both lookups, so activating one emits nothing.
        if (const auto band = bandKind(index))
            Q_EMIT bandWanted(*band);
        else if (const auto element = elementKind(index))
            Q_EMIT elementWanted(*element);
    });
}

std::optional<BandKind> ElementPalette::bandKind(const QModelIndex &index) const
{
    const QVariant value = index.data(BandRole);
    if (!value.isValid())
        return std::nullopt;
    return BandKind(value.toInt());
}

std::optional<ElementKind> ElementPalette::elementKind(const QModelIndex &index) const
{
    const QVariant value = index.data(ElementRole);
    if (!value.isValid())
        return std::nullopt;
    return ElementKind(value.toInt());
}

QTreeWidgetItem *ElementPalette::entry(BandKind kind) const
{
    // Compares the stored kind rather than the row, so entries may be reordered freely.
    for (int i = 0; i < m_bands->childCount(); ++i) {
        if (m_bands->child(i)->data(0, BandRole).toInt() == int(kind))
            return m_bands->child(i);
    }
    return nullptr;
}

QTreeWidgetItem *ElementPalette::entry(ElementKind kind) const
{
    for (int i = 0; i < m_elements->childCount(); ++i) {
        if (m_elements->child(i)->data(0, ElementRole).toInt() == int(kind))
            return m_elements->child(i);
    }
    return nullptr;
}

} // namespace report
