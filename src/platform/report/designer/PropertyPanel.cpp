/*
 * Shows what is selected on one tab and the report's page on another. The editors are built once,
 * on the same document, and stay alive; showSelection() loads the selected elements or the band
 * into its editor and then turns the stack to that page. The page editor does not depend on the
 * selection, so it reloads whenever the document reports a change.
 */
#include "platform/report/designer/PropertyPanel.h"

#include "platform/report/designer/BandProperties.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/ElementProperties.h"
#include "platform/report/designer/PageProperties.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

namespace report {

namespace {

QScrollArea *scrolled(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidget(content);
    // The editor follows the width of the dock; with the horizontal bar off, a wider one would be
    // cut.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

} // namespace

PropertyPanel::PropertyPanel(DesignerDocument &document, QWidget *parent)
    : QTabWidget(parent)
    , m_stack(new QStackedWidget)
    , m_nothing(new QLabel(QStringLiteral("Clique numa banda ou num elemento para ver as suas "
                                          "propriedades.")))
    , m_elements(new ElementProperties(document))
    , m_band(new BandProperties(document))
    , m_page(new PageProperties(document))
{
    m_nothing->setWordWrap(true);
    m_nothing->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_nothing->setContentsMargins(8, 8, 8, 8);
    m_stack->addWidget(m_nothing);
    m_stack->addWidget(scrolled(m_elements));
    m_stack->addWidget(scrolled(m_band));
    addTab(m_stack, QStringLiteral("Seleção"));
    addTab(scrolled(m_page), QStringLiteral("Página"));
    connect(&document, &DesignerDocument::changed, m_page, &PageProperties::reload);
}

// Elements win over the band. The indexes follow the addWidget() order in the constructor: 0 the
// hint, 1 the elements, 2 the band.
void PropertyPanel::showSelection(const std::vector<ElementRef> &elements, int band)
{
    if (!elements.empty()) {
        m_elements->setElements(elements);
        m_stack->setCurrentIndex(1);
    } else if (band >= 0) {
        m_band->setBand(band);
        m_stack->setCurrentIndex(2);
    } else {
        m_stack->setCurrentIndex(0);
    }
}

} // namespace report
