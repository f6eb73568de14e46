#pragma once

#include "platform/report/model/Band.h"

#include <QTreeWidget>

#include <optional>
#include <vector>

namespace report {

/// Every kind of band in print order, and every kind of element.
std::vector<BandKind> allBandKinds();
std::vector<ElementKind> allElementKinds();

/// The palette of what a template is made of: the kinds of band (a double
/// click or Enter adds one) and the kinds of element (dragged onto a band,
/// or a double click or Enter to put one in the current band).
class ElementPalette : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ElementPalette(QWidget *parent = nullptr);

    std::optional<BandKind> bandKind(const QModelIndex &index) const;
    std::optional<ElementKind> elementKind(const QModelIndex &index) const;
    /// The entry of a band or element kind (for tests and shortcuts).
    QTreeWidgetItem *entry(BandKind kind) const;
    QTreeWidgetItem *entry(ElementKind kind) const;

Q_SIGNALS:
    void bandWanted(report::BandKind kind);
    void elementWanted(report::ElementKind kind);

private:
    QTreeWidgetItem *m_bands;
    QTreeWidgetItem *m_elements;
};

} // namespace report
