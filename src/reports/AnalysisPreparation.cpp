/*
 * Loads the report host for one run of an analysis report. The host is emptied first, then the
 * master query is filled, then the detail queries that follow its rows, then the text row, and the
 * template is loaded last, over the finished pipelines. The host outlives a run, so whatever is
 * not emptied here would carry over into the next report.
 */
#include "reports/AnalysisPreparation.h"

#include "reports/AnalysisQuery.h"
#include "reports/AnalysisReport.h"
#include "reports/HostQueries.h"
#include "reports/UBuilder.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/ParamParser.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/report/pipeline/MemoryPipeline.h"

#include <array>

namespace reports {

namespace {

// Detail query n stands at index n - 1, so the order of this list must not change.
std::array<report::DatasetPipeline *, 14> detailPipelines(const TFBuilder &b)
{
    return {b.Pipe1, b.Pipe2,  b.Pipe3,  b.Pipe4,  b.Pipe5,  b.Pipe6,  b.Pipe7,
            b.Pipe8, b.PIPE9, b.PIPE10, b.PIPE11, b.PIPE12, b.Pipe13, b.PIPE14};
}

} // namespace

AnalysisPreparation::AnalysisPreparation(TFBuilder &builder, const AnalysisReport &report)
    : m_builder(builder)
    , m_report(report)
{}

void AnalysisPreparation::PreparaRelatorio(const AnalysisFilter &filter,
                                           const QString &templateFile)
{
    emptyTheHost();

    const MasterQuery master = buildMasterQuery(m_report, filter);
    // Has to follow emptyTheHost(), which clears the parameters.
    for (auto it = master.params.cbegin(); it != master.params.cend(); ++it)
        m_builder.QMaster->setParam(it.key(), it.value());
    fillQuery(*m_builder.PipeMaster, QStringLiteral("OS"), master.sql);

    fillDetails();

    m_builder.PipeTexto->addRow({describeFilter(m_report, filter).left(255),
                                 filter.basis == DateBasis::Finalizada
                                     ? QStringLiteral("Finalizada")
                                     : QStringLiteral("Abertura"),
                                 QString()});

    loadTemplate(m_builder, templateFile, QStringLiteral("Velmaro - ") + m_report.title);
}

void AnalysisPreparation::emptyTheHost()
{
    m_builder.QMaster->close();
    // A master query binds only the criteria chosen, so a value left from an earlier filter would
    // not be overwritten.
    m_builder.QMaster->params().clear();
    for (report::DatasetPipeline *pipeline : detailPipelines(m_builder))
        pipeline->dataset()->clearSql();
    m_builder.QID1->clearSql();
    m_builder.QID2->clearSql();
    m_builder.PipeTexto->clearRows();
}

void AnalysisPreparation::fillDetails()
{
    const auto pipelines = detailPipelines(m_builder);
    for (const DetailQuery &detail : m_report.details) {
        // DetailQuery counts from 1: query 9 is index 8, PIPE9.
        report::DatasetPipeline *pipeline = pipelines[size_t(detail.query - 1)];
        // A file name takes precedence over the SQL lines in the description.
        const QStringList lines = detail.file.isEmpty() ? detail.sql : queryFileLines(detail.file);
        // A query with no parameters reads the same rows under every order:
        // linked, it would run again for each one.
        const bool takesParameters =
                !fb::parseNamedParams(lines.join(QLatin1Char('\n'))).names.isEmpty();
        data::DataSource *master = detail.followsFormaPgto ? m_builder.Ds9 : m_builder.DsMaster;
        // Passing nullptr also drops a link that an earlier report set.
        pipeline->dataset()->setMasterSource(takesParameters ? master : nullptr);
        fillQuery(*pipeline, detail.pipeline, lines);
    }
}

} // namespace reports
