#include "reports/AnalysisPreparation.h"

#include "reports/AnalysisQuery.h"
#include "reports/AnalysisReport.h"
#include "reports/HostReport.h"
#include "reports/QueryFile.h"
#include "reports/UBuilder.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/report/pipeline/MemoryPipeline.h"

#include <array>

namespace reports {

namespace {

std::array<data::Dataset *, 14> queries(const TFBuilder &b)
{
    return {b.Q1, b.Q2, b.Q3,  b.Q4,  b.Q5,  b.Q6,  b.Q7,
            b.Q8, b.Q9, b.Q10, b.Q11, b.Q12, b.Q13, b.Q14};
}

std::array<report::DatasetPipeline *, 14> pipelines(const TFBuilder &b)
{
    return {b.Pipe1, b.Pipe2, b.Pipe3,  b.Pipe4,  b.Pipe5,  b.Pipe6,  b.Pipe7,
            b.Pipe8, b.PIPE9, b.PIPE10, b.PIPE11, b.PIPE12, b.Pipe13, b.PIPE14};
}

} // namespace

AnalysisPreparation::AnalysisPreparation(TFBuilder &builder, const AnalysisReport &report,
                                         QString folder)
    : m_builder(builder)
    , m_report(report)
    , m_folder(std::move(folder))
{}

void AnalysisPreparation::PreparaRelatorio(const AnalysisFilter &filter,
                                           const QString &templateFile)
{
    emptyTheHost();

    const MasterQuery master = buildMasterQuery(m_report, filter, m_folder);
    m_builder.QMaster->setSql(master.sql);
    for (auto it = master.params.cbegin(); it != master.params.cend(); ++it)
        m_builder.QMaster->setParam(it.key(), it.value());
    m_builder.PipeMaster->setUserName(QStringLiteral("OS"));
    m_builder.QMaster->open();

    fillDetails();

    m_builder.PipeTexto->addRow({describeFilter(m_report, filter).left(255),
                                 filter.basis == DateBasis::Finalizada
                                     ? QStringLiteral("Finalizada")
                                     : QStringLiteral("Abertura"),
                                 QString()});

    m_builder.Report->setTemplateFileName(templateFile);
    m_builder.Report->loadFromFile();
    m_builder.Report->setDocumentName(QStringLiteral("Velmaro - ") + m_report.title);
}

void AnalysisPreparation::emptyTheHost()
{
    m_builder.QMaster->close();
    m_builder.QMaster->params().clear();
    for (data::Dataset *query : queries(m_builder))
        query->clearSql();
    m_builder.QID1->clearSql();
    m_builder.QID2->clearSql();
    m_builder.PipeTexto->clearRows();
}

void AnalysisPreparation::fillDetails()
{
    const auto hostQueries = queries(m_builder);
    const auto hostPipelines = pipelines(m_builder);
    for (const DetailQuery &detail : m_report.details) {
        data::Dataset *query = hostQueries[detail.query - 1];
        switch (detail.master) {
        case DetailQuery::Master::Orders:
            query->setMasterSource(m_builder.DsMaster);
            break;
        case DetailQuery::Master::FormaPgto:
            query->setMasterSource(m_builder.Ds9);
            break;
        case DetailQuery::Master::None:
            query->setMasterSource(nullptr);
            break;
        }
        query->setSql(detail.file.isEmpty() ? detail.sql : queryFileLines(m_folder, detail.file));
        hostPipelines[detail.query - 1]->setUserName(detail.pipeline);
        query->open();
    }
}

} // namespace reports
