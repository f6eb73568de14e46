#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

#include <memory>
#include <vector>

class QFileDialog;
class TDmAssistencia;
class TDmAuxiliar;

namespace data {
class DataSource;
class Dataset;
} // namespace data

namespace report {
class DatasetPipeline;
class MemoryPipeline;
class Pipeline;
class PipelineSet;
class SqlPipeline;
} // namespace report

namespace reports {
class HostDesigner;
class HostReport;
class ModelCatalog;
} // namespace reports

/// The report host: the report object, the designer, the queries a report
/// form fills with their pipelines, the company and the text pipeline, and
/// the model catalogue with the import dialog. It is never shown itself.
///
/// A report form gives each pipeline its user name (the name its templates
/// use) and fills and opens the queries; Q1 to Q14 take their parameters from
/// the master row (DsMaster) unless the form gives one another master data
/// source (Q11 from Ds9). The pipeline of a linked query follows the pipeline
/// of its master data source in the report.
class TFBuilder : public ui::FormBase
{
    Q_OBJECT

public:
    /// Throws fb::Error when the main module is not connected or the company
    /// cannot be read.
    TFBuilder(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
    ~TFBuilder() override;

    /// FBuilder, the host the report forms with a model list share: the one
    /// that is open, else a new one. It lives while a form holds it.
    static std::shared_ptr<TFBuilder> shared(TDmAssistencia &dm, TDmAuxiliar &aux);
    /// The shared host while a form holds it; nullptr otherwise.
    static TFBuilder *FBuilder();

    reports::HostReport *Report = nullptr;
    reports::HostDesigner *Designer = nullptr;

    data::Dataset *QMaster = nullptr;
    data::DataSource *DsMaster = nullptr;
    report::DatasetPipeline *PipeMaster = nullptr;

    data::Dataset *Q1 = nullptr, *Q2 = nullptr, *Q3 = nullptr, *Q4 = nullptr, *Q5 = nullptr,
                  *Q6 = nullptr, *Q7 = nullptr, *Q8 = nullptr, *Q9 = nullptr, *Q10 = nullptr,
                  *Q11 = nullptr, *Q12 = nullptr, *Q13 = nullptr, *Q14 = nullptr;
    data::DataSource *Ds1 = nullptr, *Ds2 = nullptr, *Ds3 = nullptr, *Ds4 = nullptr,
                     *Ds5 = nullptr, *Ds6 = nullptr, *Ds7 = nullptr, *Ds8 = nullptr,
                     *Ds9 = nullptr, *Ds10 = nullptr, *Ds11 = nullptr, *Ds12 = nullptr,
                     *Ds13 = nullptr, *Ds14 = nullptr;
    report::DatasetPipeline *Pipe1 = nullptr, *Pipe2 = nullptr, *Pipe3 = nullptr,
                            *Pipe4 = nullptr, *Pipe5 = nullptr, *Pipe6 = nullptr,
                            *Pipe7 = nullptr, *Pipe8 = nullptr, *PIPE9 = nullptr,
                            *PIPE10 = nullptr, *PIPE11 = nullptr, *PIPE12 = nullptr,
                            *Pipe13 = nullptr, *PIPE14 = nullptr;

    data::Dataset *QID1 = nullptr, *QID2 = nullptr;
    data::DataSource *DsID1 = nullptr, *DsID2 = nullptr;
    report::DatasetPipeline *PipeInd1 = nullptr, *PipeInd2 = nullptr;

    /// "select * from EMPRESA", open from the start: every template can print
    /// the company header through "EMPRESA".
    data::Dataset *QEmpresa = nullptr;
    data::DataSource *DsEmpresa = nullptr;
    report::DatasetPipeline *PipeEmpresa = nullptr;

    /// "PipeText": rows of "Dados" (255), "Dados1" (10) and "Dados2" (10)
    /// that a form may add.
    report::MemoryPipeline *PipeTexto = nullptr;

    /// Picks a template to import ("Relatórios|*.rtm").
    QFileDialog *OpenDialog1 = nullptr;

    /// NovoModelo, CopiarModelo, ImportarModelo, ExcluirModelo, RenomearModelo
    /// on the auxiliary module's QRelatorios and the templates folder.
    reports::ModelCatalog &models() const { return *m_models; }

    /// The pipelines a template sees now: each query a form gave SQL, the
    /// company and the text pipeline. Each linked query's pipeline takes
    /// the user name of its master's pipeline as its master and reads its
    /// query's text as a statement of its own, opened again under each
    /// master row; the others read their queries' rows in place. A run thus
    /// leaves every query as the form left it.
    report::PipelineSet pipelines();

private:
    /// Query "Qx" with data source "Dsx" and its pipeline.
    void addQuery(const QString &name, const QString &pipelineName, data::Dataset *&query,
                  data::DataSource *&source, report::DatasetPipeline *&pipeline);
    void setUp();
    void detach();
    report::Pipeline *pipelineOver(const data::Dataset *dataset) const;
    static std::unique_ptr<report::SqlPipeline> linkedStatement(data::Dataset &query,
                                                                const report::Pipeline &pipeline);

    TDmAssistencia &m_dm;
    QList<data::Dataset *> m_queries;             // masters before details
    QList<report::DatasetPipeline *> m_pipelines; // in the order of m_queries
    std::vector<std::unique_ptr<report::Pipeline>> m_owned;
    std::unique_ptr<reports::ModelCatalog> m_models;
};
