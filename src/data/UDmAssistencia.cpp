#include "data/UDmAssistencia.h"

#include "data/CashEntry.h"
#include "data/ConnectionSettings.h"
#include "data/OrderTotals.h"
#include "data/StockWriteOff.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDate>
#include <QTime>

TDmAssistencia *DmAssistencia = nullptr;

using data::Dataset;

TDmAssistencia::TDmAssistencia(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DmAssistencia"));
    createCatalogs();
    createOrder();
    createMovement();
    createSummary();
    installOrderRules();
    installMovementRules();
    if (!DmAssistencia)
        DmAssistencia = this;
}

TDmAssistencia::~TDmAssistencia()
{
    disconnect();
    if (DmAssistencia == this)
        DmAssistencia = nullptr;
}

void TDmAssistencia::connectFromIni(const sys::IniFile &ini)
{
    connectTo(connectParams(readConnectionSettings(ini), designTimeDatabasePath()));
}

void TDmAssistencia::connectTo(const fb::ConnectParams &params)
{
    disconnect();
    std::unique_ptr<fb::Attachment> db = fb::Attachment::connect(params);
    m_tsAssistencia = std::make_unique<fb::Transaction>(*db);
    m_tsCadSimples = std::make_unique<fb::Transaction>(*db);
    m_tsTabSimples = std::make_unique<fb::Transaction>(*db);
    m_db = std::move(db);
    for (Dataset *dataset : std::as_const(m_mainDatasets))
        dataset->setTransaction(m_tsAssistencia.get());
    for (Dataset *dataset : std::as_const(m_catalogDatasets))
        dataset->setTransaction(m_tsCadSimples.get());
    try {
        m_tsAssistencia->start();
        m_tsCadSimples->start();
        QUsuarios->open();
        QConf->open();
    } catch (...) {
        disconnect();
        throw;
    }
    Q_EMIT connected();
}

void TDmAssistencia::disconnect()
{
    if (!m_db)
        return;
    Q_EMIT aboutToDisconnect();
    // Cursors and statements belong to the transactions, so they go first.
    for (Dataset *dataset : std::as_const(m_datasets))
        dataset->setTransaction(nullptr);
    m_tsTabSimples.reset();
    m_tsCadSimples.reset();
    m_tsAssistencia.reset();
    m_db.reset();
}

void TDmAssistencia::requireConnection() const
{
    if (!m_db)
        throw fb::Error(QString::fromUtf8("Não há conexão com o banco de dados"));
}

fb::Attachment &TDmAssistencia::DbAssistencia() const
{
    requireConnection();
    return *m_db;
}

fb::Transaction &TDmAssistencia::TsAssistencia() const
{
    requireConnection();
    return *m_tsAssistencia;
}

fb::Transaction &TDmAssistencia::TSCadSimples() const
{
    requireConnection();
    return *m_tsCadSimples;
}

fb::Transaction &TDmAssistencia::TsTabSimples() const
{
    requireConnection();
    return *m_tsTabSimples;
}

QVariant TDmAssistencia::currentOrderValue(const QString &field) const
{
    if (!QOs->isOpen() || QOs->isEmpty())
        return {};
    return QOs->fieldByName(field)->value();
}

void TDmAssistencia::AbreOs(int codOs)
{
    requireConnection();
    const QStringList single{QStringLiteral("SELECT * FROM OS"),
                             QStringLiteral("WHERE CODOS=:CODOS")};
    // The same text keeps its prepared statement: only the order changes.
    if (QOs->sql() != single)
        QOs->setSql(single);
    QOs->close();
    QOs->setParam(QStringLiteral("CODOS"), codOs);
    QOs->open();
}

void TDmAssistencia::AtualizaItensOs()
{
    requireConnection();
    for (Dataset *dataset : {QSpitensOs, QTotalOs}) {
        dataset->close();
        dataset->open();
    }
}

void TDmAssistencia::AtualizaTotaisOs()
{
    AtualizaItensOs();
    if (!QOs->isEditing())
        QOs->edit();
    const double labour = QTotalOs->isEmpty()
                              ? 0.0
                              : (*QTotalOs)[QStringLiteral("TOTALMO")].asDouble();
    if (!QTecnicosOs->isOpen())
        QTecnicosOs->open();
    for (QTecnicosOs->first(); !QTecnicosOs->eof(); QTecnicosOs->next()) {
        QTecnicosOs->edit();
        Dataset &line = *QTecnicosOs;
        line[QStringLiteral("TOTALCOMISSAO")].setValue(
            technicianCommission(line[QStringLiteral("COMISSAO")].asDouble(), labour));
        QTecnicosOs->post();
    }
    const QVariant total = QTotalOs->isEmpty()
                               ? QVariant()
                               : (*QTotalOs)[QStringLiteral("TOTALGERAL")].value();
    (*QOs)[QStringLiteral("TOTAL")].setValue(total);
}

void TDmAssistencia::BaixaEstoqueOs(const QString &tipoMovimento, const ProgressCallback &progress)
{
    requireConnection();
    const QString sign = stockSign(tipoMovimento);
    if (sign.isEmpty())
        throw fb::Error(QString::fromUtf8("Tipo de movimento de estoque inválido: %1")
                            .arg(tipoMovimento));
    if (!QItensOs->isOpen())
        QItensOs->open();
    const QVariant branch = currentOrderValue(QStringLiteral("CODFILIAL"));
    const QVariant employee = m_loggedEmployee ? m_loggedEmployee() : QVariant();
    const int total = QItensOs->recordCount();
    int done = 0;
    if (progress)
        progress(done, total);
    for (QItensOs->first(); !QItensOs->eof(); QItensOs->next()) {
        Dataset &line = *QItensOs;
        if (line[QStringLiteral("BAIXADO")].asString() == QLatin1String("N")) {
            postStockMovement(*m_tsAssistencia,
                              {line[QStringLiteral("CODPRODUTO")].value(),
                               line[QStringLiteral("CODUNIDADE")].value(),
                               line[QStringLiteral("QTD")].value()},
                              branch, employee, sign);
            QItensOs->edit();
            line[QStringLiteral("BAIXADO")].setValue(QStringLiteral("S"));
            QItensOs->post();
        }
        if (progress)
            progress(++done, total);
    }
}

void TDmAssistencia::LancaCaixa(const QString &descricao, const QString &tipoMov,
                                const QString &codMovimento, const QString &formaPgto,
                                money::Currency valor)
{
    requireConnection();
    const int movement = cashEntryMovementCode(codMovimento);
    QCxMov->close();
    QCxMov->setParam(QStringLiteral("CODMOVIMENTO"), movement);
    QCxMov->setParam(QStringLiteral("TIPOMOV"), tipoMov);
    QCxMov->setParam(QStringLiteral("FORMAPGTO"), formaPgto);
    QCxMov->open();
    QCxMov->edit();
    Dataset &entry = *QCxMov;
    entry[QStringLiteral("CODMOVIMENTO")].setValue(movement);
    entry[QStringLiteral("DESCRICAO")].setValue(descricao);
    entry[QStringLiteral("DATA")].setValue(QDate::currentDate());
    entry[QStringLiteral("HORA")].setValue(QTime::currentTime());
    entry[QStringLiteral("VALOR")].setValue(valor.toDouble());
    entry[QStringLiteral("TIPOMOV")].setValue(tipoMov);
    entry[QStringLiteral("FORMAPGTO")].setValue(formaPgto);
    QCxMov->post();
}

void TDmAssistencia::MostraDadosOs(int codOs)
{
    requireConnection();
    QDadosOs->close();
    QDescricaoDadosOs->close();
    QDadosOs->setParam(QStringLiteral("CODOS"), codOs);
    QDescricaoDadosOs->setParam(QStringLiteral("CODOS"), codOs);
    QDadosOs->open();
    QDescricaoDadosOs->open();
    struct Closer
    {
        TDmAssistencia *dm;
        ~Closer()
        {
            dm->QDescricaoDadosOs->close();
            dm->QDadosOs->close();
        }
    } closer{this};
    if (m_showOrderData)
        m_showOrderData();
}

QList<int> TDmAssistencia::PesquisaDescricao(const QString &texto)
{
    requireConnection();
    QPesquisaDescricao->setSql({QStringLiteral("SELECT CODOS FROM DESCRICAOOS"),
                                QStringLiteral("WHERE DESCRICAO CONTAINING :TEXTO")});
    QPesquisaDescricao->setParam(QStringLiteral("TEXTO"), texto);
    QPesquisaDescricao->open();
    QList<int> codes;
    for (QPesquisaDescricao->first(); !QPesquisaDescricao->eof(); QPesquisaDescricao->next())
        codes << (*QPesquisaDescricao)[QStringLiteral("CODOS")].asInteger();
    QPesquisaDescricao->close();
    return codes;
}
