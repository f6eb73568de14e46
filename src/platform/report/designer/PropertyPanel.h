#pragma once

#include "platform/report/designer/DesignerSelection.h"

#include <QTabWidget>

#include <vector>

class QLabel;
class QStackedWidget;

namespace report {

class BandProperties;
class DesignerDocument;
class ElementProperties;
class PageProperties;

/// The property panel: the selected elements or, with none selected, the
/// current band; and the report's page on a tab of its own.
class PropertyPanel : public QTabWidget
{
    Q_OBJECT

public:
    explicit PropertyPanel(DesignerDocument &document, QWidget *parent = nullptr);

    void showSelection(const std::vector<ElementRef> &elements, int band);

    ElementProperties *elementProperties() const { return m_elements; }
    BandProperties *bandProperties() const { return m_band; }
    PageProperties *pageProperties() const { return m_page; }

private:
    QStackedWidget *m_stack;
    QLabel *m_nothing;
    ElementProperties *m_elements;
    BandProperties *m_band;
    PageProperties *m_page;
};

} // namespace report
