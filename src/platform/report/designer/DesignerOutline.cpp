/*
 * Mirrors the document as a two-level tree and keeps its selection in step with the page. A
 * document change runs rebuild(), which relists the bands that differ from the copies in m_shown
 * and then shows the scene's selection. A selection on the page comes in through showSelection(),
 * one made in the tree goes out through selectOnPage(). m_following is set while either side is
 * being updated, which keeps one from answering the other. Entry positions equal band and element
 * indices, and the lookups depend on that.
 */
#include "platform/report/designer/DesignerOutline.h"

#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/ElementItem.h"
#include "platform/ui/FormKeys.h"

#include <algorithm>

namespace report {

namespace {

// Both kinds of entry carry the band index; only element entries carry kElementRole, so a valid
// value there tells the two apart.
constexpr int kBandRole = Qt::UserRole + 1;
constexpr int kElementRole = Qt::UserRole + 2;

QString bandText(const Band &band)
{
    QString text = bandCaption(band.kind);
    if (!band.name.isEmpty())
        text += QStringLiteral(" \u2013 ") + band.name;
    return text;
}

QString elementText(const Element &element)
{
    QString text = elementCaption(element.kind);
    if (!element.name.isEmpty())
        text += QLatin1Char(' ') + element.name;
    const QString shows = designText(element);
    if (!shows.isEmpty())
        text += QStringLiteral(": ") + shows.left(60);
    if (element.locked)
        text += QStringLiteral(" (bloqueado)");
    return text;
}

} // namespace

DesignerOutline::DesignerOutline(DesignerDocument &document, DesignerScene &scene,
                                 QWidget *parent)
    : QTreeWidget(parent)
    , m_document(document)
    , m_scene(scene)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setProperty(ui::FormKeys::kTakesEnter, true);
    connect(&m_document, &DesignerDocument::changed, this, &DesignerOutline::rebuild);
    connect(&m_scene, &DesignerScene::selectionChangedTo, this, &DesignerOutline::showSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &DesignerOutline::selectOnPage);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, kElementRole).isValid())
            Q_EMIT elementActivated({item->data(0, kBandRole).toInt(),
                                     item->data(0, kElementRole).toInt()});
    });
    rebuild();
}

QTreeWidgetItem *DesignerOutline::bandEntry(int band) const
{
    return band >= 0 && band < topLevelItemCount() ? topLevelItem(band) : nullptr;
}

// Null for a reference the tree does not hold. The scene connected to changed() first, so it can
// announce a selection while the tree still lists the template from before the change.
QTreeWidgetItem *DesignerOutline::elementEntry(const ElementRef &ref) const
{
    QTreeWidgetItem *band = bandEntry(ref.band);
    return band && ref.index >= 0 && ref.index < band->childCount() ? band->child(ref.index)
                                                                    : nullptr;
}

void DesignerOutline::rebuild()
{
    // Clearing and replacing entries can change the tree's selection, which must not reach the
    // page.
    m_following = true;
    const Template &tpl = m_document.tpl();
    // A different number of bands means new entries throughout; the emptied m_shown then makes the
    // loop below fill them in.
    if (topLevelItemCount() != int(tpl.bands.size())) {
        clear();
        m_shown.clear();
        for (size_t b = 0; b < tpl.bands.size(); ++b) {
            auto *bandItem = new QTreeWidgetItem(this);
            QFont bold = bandItem->font(0);
            bold.setBold(true);
            bandItem->setFont(0, bold);
        }
        m_shown.resize(tpl.bands.size());
    }
    // Only the bands that changed are listed again: a change is mostly in one.
    for (int b = 0; b < int(tpl.bands.size()); ++b) {
        const Band &band = tpl.bands[size_t(b)];
        if (m_shown[size_t(b)] && *m_shown[size_t(b)] == band)
            continue;
        m_shown[size_t(b)] = band;
        QTreeWidgetItem *bandItem = topLevelItem(b);
        bandItem->setText(0, bandText(band));
        bandItem->setData(0, kBandRole, b);
        // takeChildren() hands over ownership, so the old entries have to be deleted here.
        qDeleteAll(bandItem->takeChildren());
        QList<QTreeWidgetItem *> elements;
        for (int e = 0; e < int(band.elements.size()); ++e) {
            auto *elementItem = new QTreeWidgetItem({elementText(band.elements[size_t(e)])});
            elementItem->setData(0, kBandRole, b);
            elementItem->setData(0, kElementRole, e);
            elements << elementItem;
        }
        bandItem->addChildren(elements);
        bandItem->setExpanded(true);
    }
    // Lowered first, because showSelection() returns at once while it is set.
    m_following = false;
    showSelection(m_scene.selectedElements(), m_scene.currentBand());
}

void DesignerOutline::showSelection(const std::vector<ElementRef> &elements, int band)
{
    if (m_following)
        return;
    m_following = true;
    clearSelection();
    QTreeWidgetItem *current = nullptr;
    for (const ElementRef &ref : elements) {
        if (QTreeWidgetItem *item = elementEntry(ref)) {
            item->setSelected(true);
            current = current ? current : item;
        }
    }
    // With no element to show, the band's entry is selected instead.
    if (!current && (current = bandEntry(band)))
        current->setSelected(true);
    if (current) {
        // NoUpdate moves the current entry alone; the default would replace the selection just
        // made.
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        scrollToItem(current);
    }
    m_following = false;
}

void DesignerOutline::selectOnPage()
{
    if (m_following)
        return;
    Selection selection;
    for (QTreeWidgetItem *item : selectedItems()) {
        const int band = item->data(0, kBandRole).toInt();
        if (item->data(0, kElementRole).isValid())
            selection.elements.push_back({band, item->data(0, kElementRole).toInt()});
        if (selection.band < 0)
            selection.band = band;
    }
    // selectedItems() promises no order, so the references are sorted.
    std::sort(selection.elements.begin(), selection.elements.end());
    // The scene announces the selection back. Without the flag showSelection() would redo it here
    // and drop a band entry selected together with elements.
    m_following = true;
    m_scene.select(selection);
    m_following = false;
}

} // namespace report
