#pragma once

#include "reports/AnalysisReport.h"
#include "reports/PrintDialog.h"

namespace reports {

class AnalysisFilterPanel;

/// An analysis report that prints one of two fixed templates by the printer
/// choice: the report's filter with its date basis above the choice
/// "Impressora" and the buttons of the small "Imprimir" dialog. The caller
/// frees it.
class AnalysisPrinterChoiceForm : public PrintDialog
{
    Q_OBJECT

public:
    /// Throws fb::Error when the report host cannot be made (no connection).
    AnalysisPrinterChoiceForm(TDmAssistencia &dm, TDmAuxiliar &aux, AnalysisKind kind,
                              QWidget *parent = nullptr);
    ~AnalysisPrinterChoiceForm() override;

    const AnalysisReport &report() const { return m_report; }
    AnalysisFilterPanel *filterPanel() const { return m_filter; }

protected:
    void PreparaRelatorio() override;
    QString pdfName() const override;
    void showEvent(QShowEvent *event) override;

private:
    const AnalysisReport &m_report;
    AnalysisFilterPanel *m_filter;
};

} // namespace reports
