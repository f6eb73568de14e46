#include "platform/report/designer/DesignerScene.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DesignerDocument.h"

namespace report {

namespace {

constexpr double kSceneMargin = 10.0;

} // namespace

DesignerScene::DesignerScene(DesignerDocument &document, QObject *parent)
    : QGraphicsScene(parent)
    , m_document(document)
{
    setBackgroundBrush(QColor(0x8A, 0x94, 0xA0));
    connect(&m_document, &DesignerDocument::changed, this, &DesignerScene::rebuild);
    rebuild();
}

BandItem *DesignerScene::bandItem(int index) const
{
    if (index < 0 || index >= int(m_bands.size()))
        return nullptr;
    return m_bands[size_t(index)];
}

ElementItem *DesignerScene::elementItem(const ElementRef &ref) const
{
    BandItem *band = bandItem(ref.band);
    if (!band)
        return nullptr;
    for (QGraphicsItem *child : band->childItems()) {
        auto *element = static_cast<ElementItem *>(child);
        if (element->ref() == ref)
            return element;
    }
    return nullptr;
}

BandItem *DesignerScene::bandAt(const QPointF &scenePos) const
{
    for (BandItem *band : m_bands) {
        if (band->containsScenePoint(scenePos))
            return band;
    }
    return nullptr;
}

QPointF DesignerScene::bandOrigin(int index) const
{
    const BandItem *band = bandItem(index);
    return band ? band->pos() : QPointF();
}

void DesignerScene::rebuild()
{
    std::vector<ElementRef> selected;
    for (QGraphicsItem *item : selectedItems())
        selected.push_back(static_cast<ElementItem *>(item)->ref());
    clear();
    m_bands.clear();

    const Template &tpl = m_document.tpl();
    const double width = tpl.page.printableWidth();
    double y = 0;
    for (int b = 0; b < int(tpl.bands.size()); ++b) {
        const Band &band = tpl.bands[size_t(b)];
        y += BandItem::kCaptionHeight;
        auto *bandItem = new BandItem(b, band, width);
        bandItem->setPos(0, y);
        addItem(bandItem);
        m_bands.push_back(bandItem);
        for (int e = 0; e < int(band.elements.size()); ++e)
            new ElementItem({b, e}, band.elements[size_t(e)], bandItem);
        y += band.height;
    }
    const PageSetup &page = tpl.page;
    setSceneRect(QRectF(-page.marginLeft - kSceneMargin, -kSceneMargin,
                        page.pageSize().width() + 2 * kSceneMargin, y + 2 * kSceneMargin));
    for (const ElementRef &ref : selected) {
        if (ElementItem *item = elementItem(ref))
            item->setSelected(true);
    }
}

} // namespace report
