/*
 * Sets an analysis report's heading and filter panel above the model list of ModelReportForm. When
 * the base class asks for the report, the panel checks the filter and fills the builder with the
 * model currently chosen; the panel also supplies the PDF's name.
 */
#include "reports/AnalysisModelListForm.h"

#include "reports/AnalysisFilterPanel.h"
#include "reports/ModelListPanel.h"

#include "platform/ui/DbLookupCombo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace reports {

AnalysisModelListForm::AnalysisModelListForm(TDmAssistencia &dm, TDmAuxiliar &aux,
                                             AnalysisKind kind, QWidget *parent)
    : ModelReportForm(dm, aux, analysisReport(kind).componentName, parent)
    , m_report(analysisReport(kind))
    , m_filter(new AnalysisFilterPanel(dm, m_report, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);

    // The three forms share their title; the heading says which report it is.
    auto heading = new QLabel(m_report.heading, this);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    heading->setFont(font);
    filterLayout()->addWidget(heading);
    filterLayout()->addWidget(m_filter);
    filterLayout()->addSpacing(6);
    // The filter comes first, then the list.
    setTabOrder(m_filter, models());
    // constFirst() needs at least one lookup, so a report shown in this form must have a
    // criterion; the three model-list reports do.
    m_filter->lookups.constFirst()->setFocus();
}

AnalysisModelListForm::~AnalysisModelListForm() = default;

void AnalysisModelListForm::PreparaRelatorio()
{
    m_filter->PreparaRelatorio(builder(), currentModelFile());
}

QString AnalysisModelListForm::pdfName() const
{
    return m_filter->pdfName();
}

} // namespace reports
