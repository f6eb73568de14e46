#pragma once

#include "platform/report/designer/DesignerSelection.h"
#include "platform/report/model/Band.h"

#include <QTreeWidget>

#include <optional>
#include <vector>

namespace report {

class DesignerDocument;
class DesignerScene;

/// The template as a tree: each band in print order with its elements in
/// stacking order (a locked one says so). Selecting here selects on the page
/// and the other way round; Enter or a double click on an element asks to
/// edit what it prints.
class DesignerOutline : public QTreeWidget
{
    Q_OBJECT

public:
    DesignerOutline(DesignerDocument &document, DesignerScene &scene, QWidget *parent = nullptr);

    QTreeWidgetItem *bandEntry(int band) const;
    QTreeWidgetItem *elementEntry(const ElementRef &ref) const;

Q_SIGNALS:
    void elementActivated(const report::ElementRef &ref);

private:
    void rebuild();
    void showSelection(const std::vector<ElementRef> &elements, int band);
    void selectOnPage();

    DesignerDocument &m_document;
    DesignerScene &m_scene;
    std::vector<std::optional<Band>> m_shown; ///< each band as it is listed
    bool m_following = false; ///< showing the page's selection: not sent back to it
};

} // namespace report
