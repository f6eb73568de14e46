#pragma once

#include "platform/report/designer/ElementItem.h"

#include <QGraphicsScene>

#include <vector>

namespace report {

class BandItem;
class DesignerDocument;

/// The page of the template being designed, in millimetres: the bands one
/// under the other, each under its caption strip, with their elements. It
/// mirrors the document and rebuilds itself when the document changes; the
/// mouse work on it (selecting, moving, sizing) ends in document commands.
class DesignerScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DesignerScene(DesignerDocument &document, QObject *parent = nullptr);

    DesignerDocument &document() const { return m_document; }
    const std::vector<BandItem *> &bandItems() const { return m_bands; }
    BandItem *bandItem(int index) const;
    ElementItem *elementItem(const ElementRef &ref) const;
    /// The band whose strip or area holds the scene point, nullptr for none.
    BandItem *bandAt(const QPointF &scenePos) const;

    /// Where the band's top-left corner stands in the scene.
    QPointF bandOrigin(int index) const;

    /// Builds the items again from the document, keeping the selection.
    void rebuild();

private:
    DesignerDocument &m_document;
    std::vector<BandItem *> m_bands;
};

} // namespace report
