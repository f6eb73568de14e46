#pragma once

#include <QString>

class TFBuilder;

namespace reports {

struct AnalysisFilter;
struct AnalysisReport;

/// PreparaRelatorio of the analysis reports: fills the report host's master
/// query ("OS") for the filter and the queries beside it, in the report's
/// order, with their pipeline names; the host's other queries are emptied,
/// so a template sees only what this report offers. "PipeText" gets one row:
/// "Dados" the filter in words, "Dados1" the date basis ("Abertura",
/// "Finalizada"), "Dados2" empty. Then the template is loaded.
class AnalysisPreparation
{
public:
    AnalysisPreparation(TFBuilder &builder, const AnalysisReport &report);

    /// Throws sys::FileError (a query file), fb::Error (a query) and
    /// report::ReportError (the template); the filter names every required
    /// criterion and a period that does not end before it starts.
    void PreparaRelatorio(const AnalysisFilter &filter, const QString &templateFile);

private:
    void emptyTheHost();
    void fillDetails();

    TFBuilder &m_builder;
    const AnalysisReport &m_report;
};

} // namespace reports
