#pragma once

#include "reports/AnalysisReport.h"
#include "reports/ModelReportForm.h"

namespace reports {

class AnalysisFilterPanel;

/// An analysis report that prints one of the models of its kind ("Imprimir
/// O.S."): the report's name and filter over the model list and its
/// commands. It frees itself when it closes.
class AnalysisModelListForm : public ModelReportForm
{
    Q_OBJECT

public:
    /// Throws fb::Error when the report host cannot be made (no connection).
    AnalysisModelListForm(TDmAssistencia &dm, TDmAuxiliar &aux, AnalysisKind kind,
                          QWidget *parent = nullptr);
    ~AnalysisModelListForm() override;

    const AnalysisReport &report() const { return m_report; }
    AnalysisFilterPanel *filterPanel() const { return m_filter; }

protected:
    void PreparaRelatorio() override;
    QString pdfName() const override;

private:
    const AnalysisReport &m_report;
    AnalysisFilterPanel *m_filter;
};

} // namespace reports
