/*
 * Hosts the queries that reports read and offers them to the report and the designer as named
 * pipelines. The constructor builds each query with its data source and pipeline, and the forms
 * then supply the SQL. On request pipelines() assembles a set from the queries that have SQL at
 * that moment, turning those linked to an offered master into statements of their own. The data
 * module's signals drive setUp() and detach(), which tie the queries to its transaction and
 * release them.
 */
#include "reports/UBuilder.h"

#include "reports/HostDesigner.h"
#include "reports/HostReport.h"
#include "reports/ModelCatalog.h"
#include "reports/PipelineAlias.h"
#include "reports/UModeloNovoRel.h"

#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/ParamParser.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/pipeline/SqlPipeline.h"
#include "platform/system/Paths.h"
#include "platform/ui/Dialogs.h"

#include <QFileDialog>

namespace {

// Weak, so the shared host lives only as long as some caller holds it.
std::weak_ptr<TFBuilder> g_shared;

} // namespace

// Needs a working connection, as it ends by opening a query.
TFBuilder::TFBuilder(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FBuilder"));
    setWindowTitle(QStringLiteral("Relatório"));
    setWindowState(Qt::WindowMaximized);
    setRemembersPosition(false);

    // Comes first because the loop below links its queries to DsMaster.
    addQuery(QStringLiteral("QMaster"), QStringLiteral("PipeMaster"), QMaster, DsMaster,
             PipeMaster);
    // The four arrays run in parallel: entry i of each belongs to the same query, so Q9 gets Ds9
    // and PIPE9. A change to one needs the same change in the others and in the loop's bound.
    data::Dataset **queries[] = {&Q1, &Q2, &Q3, &Q4, &Q5, &Q6, &Q7,
                                 &Q8, &Q9, &Q10, &Q11, &Q12, &Q13, &Q14};
    data::DataSource **sources[] = {&Ds1, &Ds2, &Ds3, &Ds4, &Ds5, &Ds6, &Ds7,
                                    &Ds8, &Ds9, &Ds10, &Ds11, &Ds12, &Ds13, &Ds14};
    report::DatasetPipeline **pipes[] = {&Pipe1, &Pipe2, &Pipe3, &Pipe4, &Pipe5,
                                         &Pipe6, &Pipe7, &Pipe8, &PIPE9, &PIPE10,
                                         &PIPE11, &PIPE12, &Pipe13, &PIPE14};
    const char *pipeNames[] = {"Pipe1", "Pipe2", "Pipe3", "Pipe4", "Pipe5", "Pipe6", "Pipe7",
                               "Pipe8", "PIPE9", "PIPE10", "PIPE11", "PIPE12", "Pipe13", "PIPE14"};
    for (int i = 0; i < 14; ++i) {
        addQuery(QStringLiteral("Q%1").arg(i + 1), QString::fromLatin1(pipeNames[i]),
                 *queries[i], *sources[i], *pipes[i]);
        (*queries[i])->setMasterSource(DsMaster);
    }
    // Added outside the loop, these queries get no master source and are read as they stand.
    addQuery(QStringLiteral("QID1"), QStringLiteral("PipeInd1"), QID1, DsID1, PipeInd1);
    addQuery(QStringLiteral("QID2"), QStringLiteral("PipeInd2"), QID2, DsID2, PipeInd2);
    addQuery(QStringLiteral("QEmpresa"), QStringLiteral("EMPRESA"), QEmpresa, DsEmpresa,
             PipeEmpresa);
    // The other queries have no SQL yet, and pipelines() leaves them out until they do.
    QEmpresa->setSql({QStringLiteral("select * from EMPRESA")});

    const auto text = fb::ColumnType::String;
    auto texto = std::make_unique<report::MemoryPipeline>(
            QStringLiteral("PipeText"),
            QVector<report::PipelineField>{{QStringLiteral("Dados"), text, 255},
                                           {QStringLiteral("Dados1"), text, 10},
                                           {QStringLiteral("Dados2"), text, 10}});
    PipeTexto = texto.get();
    // m_owned keeps the pipeline alive; PipeTexto merely points to it.
    m_owned.push_back(std::move(texto));

    // Report and designer get a callback instead of a finished set, so SQL assigned after
    // construction is seen.
    Report = new reports::HostReport([this] { return pipelines(); }, this);
    Report->setObjectName(QStringLiteral("Report"));
    Report->setMasterPipeline(PipeMaster);
    Designer = new reports::HostDesigner(*Report, [this] { return pipelines(); }, this);
    Designer->setObjectName(QStringLiteral("Designer"));

    OpenDialog1 = new QFileDialog(this, QStringLiteral("Importar Relatório"));
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilter(QStringLiteral("Relatórios (*.rtm)"));
    OpenDialog1->setDefaultSuffix(QStringLiteral("rtm"));

    const QString folder = sys::reportsFolder();
    m_models = std::make_unique<reports::ModelCatalog>(
            aux, folder, [] { return TFModeloNovoRel::ask(); },
            [this, folder]() -> std::optional<QString> {
                // Set before each showing, so the dialog starts in the templates folder even if
                // the person browsed elsewhere last time.
                OpenDialog1->setDirectory(folder);
                if (OpenDialog1->exec() != QDialog::Accepted)
                    return std::nullopt;
                // value(0) yields an empty string where an index into an empty list would be
                // invalid.
                return OpenDialog1->selectedFiles().value(0);
            });

    // Repeats the set-up at a reconnect. It is guarded because an exception must not pass through
    // a signal's emission.
    connect(&m_dm, &TDmAssistencia::connected, this, [this] { ui::guarded([this] { setUp(); }); });
    connect(&m_dm, &TDmAssistencia::aboutToDisconnect, this, &TFBuilder::detach);
    // Unguarded, unlike the reconnect: a failure here reaches whoever is creating the host.
    setUp();
}

TFBuilder::~TFBuilder()
{
    // Done while the queries still exist: as child objects they are deleted later, by the base
    // class.
    detach();
}

// The arguments count only when a host has to be made; while one is alive, it is returned whatever
// is passed.
std::shared_ptr<TFBuilder> TFBuilder::shared(TDmAssistencia &dm, TDmAuxiliar &aux)
{
    std::shared_ptr<TFBuilder> builder = g_shared.lock();
    if (!builder) {
        builder = std::make_shared<TFBuilder>(dm, aux);
        g_shared = builder;
    }
    return builder;
}

// Null while nobody holds the shared host. The pointer does not keep the host alive, so it must
// not be stored.
TFBuilder *TFBuilder::FBuilder()
{
    return g_shared.lock().get();
}

void TFBuilder::addQuery(const QString &name, const QString &pipelineName,
                         data::Dataset *&query, data::DataSource *&source,
                         report::DatasetPipeline *&pipeline)
{
    query = new data::Dataset(name, nullptr, this);
    source = new data::DataSource(query, this);
    // Replaces the leading "Q": "QMaster" gives "DsMaster" and "Q1" gives "Ds1".
    source->setObjectName(QStringLiteral("Ds") + name.mid(1));
    // The reports read the host's queries in place: the linked ones run as
    // statements of their own under each master row (pipelines()), so the
    // form's queries stay as the form left them.
    auto owned = std::make_unique<report::DatasetPipeline>(
            pipelineName, query, report::DatasetPipeline::Reading::InPlace);
    pipeline = owned.get();
    m_owned.push_back(std::move(owned));
    // Both lists grow together, so one index names a query and its pipeline; pipelineOver() and
    // pipelines() rely on it.
    m_queries << query;
    m_pipelines << pipeline;
}

void TFBuilder::setUp()
{
    // The transaction has to be in place before a query is opened.
    for (data::Dataset *query : std::as_const(m_queries))
        query->setTransaction(&m_dm.TsAssistencia());
    QEmpresa->open();
}

void TFBuilder::detach()
{
    try {
        data::detachAll(m_queries);
    } catch (...) {
        // Every query has left its transaction anyway; this runs from a
        // destructor or the module's signal, where nothing may throw.
    }
}

// Gives null for a dataset that is not one of the host's own, such as a master source from
// elsewhere.
report::Pipeline *TFBuilder::pipelineOver(const data::Dataset *dataset) const
{
    for (int i = 0; i < m_queries.size(); ++i) {
        if (m_queries[i] == dataset)
            return m_pipelines[i];
    }
    return nullptr;
}

// The query must have a transaction, which is dereferenced here; pipelines() checks that first.
std::unique_ptr<report::SqlPipeline> TFBuilder::linkedStatement(data::Dataset &query,
                                                                const report::Pipeline &pipeline)
{
    // Prepared once for the run and opened again under each master row that
    // the template prints, with that row's fields as parameters; a parameter
    // the master lacks keeps the query's own value, as the query itself would.
    auto statement = std::make_unique<report::SqlPipeline>(pipeline.userName(),
                                                           *query.transaction(), query.sqlText());
    statement->setMaster(pipeline.masterName());
    // With :CODOS and :DATA in the SQL and a master that has just CODOS, CODOS follows the master
    // row while DATA keeps the value set here.
    for (const QString &name : fb::parseNamedParams(query.sqlText()).names)
        statement->setParam(name, query.params().value(name));
    return statement;
}

// If Q1 has SQL but QMaster has none, Q1 is offered as "Pipe1" without a master. Once QMaster has
// SQL too, "Pipe1" becomes a statement run under the rows of "PipeMaster". The aliases in the set
// refer to pipelines owned by this host, so the set must not outlive it.
report::PipelineSet TFBuilder::pipelines()
{
    report::PipelineSet set;
    for (int i = 0; i < m_queries.size(); ++i) {
        data::Dataset *query = m_queries[i];
        if (query->sql().isEmpty())
            continue;
        report::DatasetPipeline *pipeline = m_pipelines[i];
        // A linked query follows its master's rows only when the master is
        // offered too; otherwise it reads as it stands.
        const data::DataSource *master = query->masterSource();
        const data::Dataset *masterQuery = master ? master->dataset() : nullptr;
        const report::Pipeline *masterPipeline =
                masterQuery && !masterQuery->sql().isEmpty() ? pipelineOver(masterQuery)
                                                              : nullptr;
        // Set before the alias or statement is made, since both copy the master's name. An empty
        // name clears the link left by an earlier call.
        pipeline->setMaster(masterPipeline ? masterPipeline->userName() : QString());
        // A linked query without a transaction cannot run as a statement, so it is offered through
        // an alias.
        if (masterPipeline && query->transaction())
            set.add(linkedStatement(*query, *pipeline));
        else
            set.add(std::make_unique<reports::PipelineAlias>(*pipeline));
    }
    // Has no SQL to test, so it is part of the set in every case.
    set.add(std::make_unique<reports::PipelineAlias>(*PipeTexto));
    return set;
}
