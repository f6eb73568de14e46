/*
 * Puts an analysis report's filter panel into the print dialog, which chooses between the report's
 * two templates. On printing, the panel checks the filter and fills the builder with the template
 * chosen at that moment; the panel also supplies the PDF's name.
 */
#include "reports/AnalysisPrinterChoiceForm.h"

#include "reports/AnalysisFilterPanel.h"

#include "platform/ui/DbLookupCombo.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace reports {

// The two template names go to the base class in the order matricial, then outros.
AnalysisPrinterChoiceForm::AnalysisPrinterChoiceForm(TDmAssistencia &dm, TDmAuxiliar &aux,
                                                     AnalysisKind kind, QWidget *parent)
    : PrintDialog(dm, aux, analysisReport(kind).componentName,
                  {analysisReport(kind).matricialTemplate, analysisReport(kind).outrosTemplate},
                  parent)
    , m_report(analysisReport(kind))
    , m_filter(new AnalysisFilterPanel(dm, m_report, this))
{
    setWindowTitle(m_report.title);
    filterLayout()->addWidget(m_filter);
}

AnalysisPrinterChoiceForm::~AnalysisPrinterChoiceForm() = default;

void AnalysisPrinterChoiceForm::PreparaRelatorio()
{
    m_filter->PreparaRelatorio(builder(), templateFile());
}

QString AnalysisPrinterChoiceForm::pdfName() const
{
    return m_filter->pdfName();
}

void AnalysisPrinterChoiceForm::showEvent(QShowEvent *event)
{
    // The base class runs first, or it would take the focus back from the lookup.
    PrintDialog::showEvent(event);
    // The criterion comes first; the printer choice took the focus.
    if (!event->spontaneous() && !m_filter->lookups.isEmpty())
        m_filter->lookups.constFirst()->setFocus();
}

} // namespace reports
