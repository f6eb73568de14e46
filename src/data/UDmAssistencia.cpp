/*
 * Holds the database connection, its transactions and the datasets that work on them, and carries
 * out the order, stock and cash-register operations. Connecting hands each group of datasets its
 * transaction; disconnecting detaches them before the transactions and the connection go. The
 * order operations work on the current row of QOs, so an order has to be opened before its totals
 * are updated or its parts written off. Apart from deleting an order, which commits at once, the
 * operations here leave their changes uncommitted in the order's transaction.
 */
#include "data/UDmAssistencia.h"

#include "data/CashEntry.h"
#include "data/ConnectionSettings.h"
#include "data/OrderTotals.h"
#include "data/StockWriteOff.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/data/SavepointScope.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"

#include <QDate>
#include <QScopeGuard>
#include <QTime>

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
}

TDmAssistencia::~TDmAssistencia()
{
    // An exception leaving a destructor would end the program, so a dataset's complaint from
    // disconnect() stops here.
    try {
        disconnect();
    } catch (...) {
        // The connection is gone all the same, and its uncommitted work with it;
        // a module being destroyed has nobody left to tell.
    }
}

void TDmAssistencia::connectFromIni(const sys::IniFile &ini)
{
    ini.checkReadable();
    const ConnectionSettings settings = readConnectionSettings(ini);
    const fb::ConnectParams params = connectParams(settings, designTimeDatabasePath());
    try {
        connectTo(params);
    } catch (const fb::Error &error) {
        // The text is replaced by a fuller one, but the SQL and GDS codes are carried over so that
        // callers can still tell the errors apart.
        throw fb::Error(connectionFailureText(ini.path(), settings, params.database,
                                              error.message()),
                        error.sqlCode(), error.gdsCode());
    }
}

void TDmAssistencia::connectTo(const fb::ConnectParams &params)
{
    // The old connection goes first, so when the new one cannot be made the module is left
    // disconnected, not on the previous database.
    disconnect();
    std::unique_ptr<fb::Attachment> db = fb::Attachment::connect(params);
    m_tsAssistencia = std::make_unique<fb::Transaction>(*db);
    m_tsCadSimples = std::make_unique<fb::Transaction>(*db);
    m_tsTabSimples = std::make_unique<fb::Transaction>(*db);
    // Set only once the three transactions exist, because requireConnection() takes a non-null
    // m_db as proof that they can be used.
    m_db = std::move(db);
    m_connectParams = params;
    // Orders and catalogs run in separate transactions, so committing a catalog change does not
    // commit an order still being worked on.
    for (Dataset *dataset : std::as_const(m_mainDatasets))
        dataset->setTransaction(m_tsAssistencia.get());
    for (Dataset *dataset : std::as_const(m_catalogDatasets))
        dataset->setTransaction(m_tsCadSimples.get());
    // Users and settings must open for the connection to count. If either fails, everything is
    // taken down again and connected() is not emitted.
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
    // Makes a repeated call do nothing, so aboutToDisconnect() is emitted only when there is a
    // connection to lose.
    if (!m_db)
        return;
    Q_EMIT aboutToDisconnect();
    // The transactions and the connection go even when a dataset complains
    // while it leaves them; its complaint then reaches the caller.
    const auto dropConnection = qScopeGuard([this] {
        // The transactions were built on the attachment, so they are destroyed before it.
        m_tsTabSimples.reset();
        m_tsCadSimples.reset();
        m_tsAssistencia.reset();
        m_db.reset();
    });
    // Cursors and statements belong to the transactions, so they go first.
    data::detachAll(m_datasets);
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

// The reference lasts only until the next disconnect(), which connectTo() also calls; fetch it
// again after reconnecting instead of keeping it.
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

bool TDmAssistencia::temConfiguracao() const
{
    return QConf->isOpen() && !QConf->isEmpty();
}

// Gives a null value when the settings are closed, when they have no row and when the column does
// not exist; the caller cannot tell these apart.
QVariant TDmAssistencia::configuracao(const QString &column) const
{
    if (!temConfiguracao())
        return {};
    const data::Field *field = QConf->findField(column);
    return field ? field->value() : QVariant();
}

QVariant TDmAssistencia::currentOrderValue(const QString &field) const
{
    if (!QOs->isOpen() || QOs->isEmpty())
        return {};
    return QOs->fieldByName(field)->value();
}

void TDmAssistencia::openOrder(const QVariant &codOs)
{
    requireConnection();
    const QStringList single{QStringLiteral("SELECT * FROM OS"),
                             QStringLiteral("WHERE CODOS=:CODOS")};
    // The same text keeps its prepared statement: only the order changes.
    if (QOs->sql() != single)
        QOs->setSql(single);
    // Closed before the parameter changes, so that open() runs the query again for the new code.
    QOs->close();
    QOs->setParam(QStringLiteral("CODOS"), codOs);
    QOs->open();
}

void TDmAssistencia::AbreOs(int codOs)
{
    openOrder(codOs);
}

void TDmAssistencia::AbreOsEdicao(int codOs)
{
    openOrder(codOs);
    // Editing an empty query would append a new order in its place.
    if (QOs->isEmpty())
        throw fb::Error(QString::fromUtf8("O.S. %1 não encontrada").arg(codOs));
    QOs->edit();
}

void TDmAssistencia::AbreNovaOs()
{
    // Appending goes after every row read, so the query holds no order at all.
    openOrder(QVariant());
    // Reread while QOs holds no row, so the lists do not go on showing the previous order's lines
    // and totals.
    AtualizaItensOs();
    QOs->append();
}

void TDmAssistencia::ExcluiOs(int codOs)
{
    openOrder(codOs);
    // An unknown code ends here, with nothing deleted and nothing committed.
    if (QOs->isEmpty())
        return;
    QOs->remove();
    m_tsAssistencia->ensureStarted();
    // Commits whatever else is pending in this transaction along with the deletion. The retaining
    // form keeps the transaction's context, so its open cursors survive.
    m_tsAssistencia->commitRetaining();
}

void TDmAssistencia::AtualizaItensOs()
{
    requireConnection();
    for (Dataset *dataset : {QSpitensOs, QTotalOs}) {
        dataset->close();
        dataset->open();
    }
}

// Rereads the totals first, then derives each technician's commission and the order's total from
// that one reading, so they agree with each other.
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
    // Every technician line is rewritten, not just those that changed: with labour of 300, a
    // COMISSAO of 5 gives 15. This leaves the cursor past the last line.
    for (QTecnicosOs->first(); !QTecnicosOs->eof(); QTecnicosOs->next()) {
        QTecnicosOs->edit();
        Dataset &line = *QTecnicosOs;
        line[QStringLiteral("TOTALCOMISSAO")].setValue(
            technicianCommission(line[QStringLiteral("COMISSAO")].asDouble(), labour));
        QTecnicosOs->post();
    }
    // Without a totals row the order's total becomes null, not zero. The value is only set in the
    // order's edit and not posted here; OrderClosing::MarcaOs does that after adding its closing
    // marks.
    const QVariant total = QTotalOs->isEmpty()
                               ? QVariant()
                               : (*QTotalOs)[QStringLiteral("TOTALGERAL")].value();
    (*QOs)[QStringLiteral("TOTAL")].setValue(total);
}

void TDmAssistencia::BaixaEstoqueOs(const QString &tipoMovimento, const ProgressCallback &progress)
{
    requireConnection();
    // Checked before anything is posted, so an unknown kind leaves both the stock and the order's
    // lines as they were.
    const QString sign = stockSign(tipoMovimento);
    if (sign.isEmpty())
        throw fb::Error(QString::fromUtf8("Tipo de movimento de estoque inválido: %1")
                            .arg(tipoMovimento));
    if (!QItensOs->isOpen())
        QItensOs->open();
    const QVariant branch = currentOrderValue(QStringLiteral("CODFILIAL"));
    const QVariant employee = loggedEmployee();
    // A line still being typed is the order's own work, not the write-off's:
    // it is saved before the savepoint, so a failed write-off keeps it.
    QItensOs->post();
    const int total = QItensOs->recordCount();
    // The stock changes and the BAIXADO marks share one savepoint. If the third line fails, the
    // first two are undone as well, and no part is left taken from stock but unmarked.
    data::runInSavepoint(*m_tsAssistencia, {QItensOs, QSpitensOs, QTotalOs}, [&] {
        int done = 0;
        if (progress)
            progress(done, total);
        for (QItensOs->first(); !QItensOs->eof(); QItensOs->next()) {
            Dataset &line = *QItensOs;
            // Only lines marked "N" move stock, and each becomes "S" right after, so running the
            // write-off again does not take the same part twice.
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
            // Skipped lines count too: with three lines, one of them already written off, progress
            // still runs from 0 to 3.
            if (progress)
                progress(++done, total);
        }
    });
}

void TDmAssistencia::LancaCaixa(const QString &descricao, const QString &tipoMov,
                                const QString &codMovimento, const QString &formaPgto,
                                money::Currency valor)
{
    const int movement = openCashEntry(tipoMov, codMovimento, formaPgto);
    // Editing an empty result appends a row, so this creates the entry the first time and
    // overwrites it when the same movement is closed again. That is why the key fields are written
    // below as well.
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

void TDmAssistencia::RetiraCaixa(const QString &tipoMov, const QString &codMovimento,
                                 const QString &formaPgto)
{
    openCashEntry(tipoMov, codMovimento, formaPgto);
    // Each removal takes away the current row, so the loop clears every entry found under this key
    // and does nothing when there is none.
    while (!QCxMov->isEmpty())
        QCxMov->remove();
}

// Positions QCxMov on the entries of one movement, kind and form of payment. Booking and removal
// both come through here, so they look for an entry by the same key.
int TDmAssistencia::openCashEntry(const QString &tipoMov, const QString &codMovimento,
                                  const QString &formaPgto)
{
    requireConnection();
    const int movement = cashEntryMovementCode(codMovimento);
    QCxMov->close();
    QCxMov->setParam(QStringLiteral("CODMOVIMENTO"), movement);
    QCxMov->setParam(QStringLiteral("TIPOMOV"), tipoMov);
    QCxMov->setParam(QStringLiteral("FORMAPGTO"), formaPgto);
    QCxMov->open();
    return movement;
}

void TDmAssistencia::MostraDadosOs(int codOs)
{
    requireConnection();
    QDadosOs->close();
    QDescricaoDadosOs->close();
    QDadosOs->setParam(QStringLiteral("CODOS"), codOs);
    QDescricaoDadosOs->setParam(QStringLiteral("CODOS"), codOs);
    // Shared by the normal and the failing path; the description is closed before the order data,
    // the reverse of how they are opened.
    const auto closeSummary = [this] {
        QDescricaoDadosOs->close();
        QDadosOs->close();
    };
    try {
        QDadosOs->open();
        QDescricaoDadosOs->open();
        // The datasets are closed as soon as this callback returns, so it has to block until the
        // summary is no longer shown.
        if (m_showOrderData)
            m_showOrderData();
    } catch (...) {
        try {
            closeSummary();
        } catch (...) {
            // What stopped the summary is the error to report, not this one.
        }
        throw;
    }
    // Outside any destructor, so a failure to close reaches the caller.
    closeSummary();
}

bool TDmAssistencia::PesquisaDescricao(const QString &texto)
{
    requireConnection();
    // One match is enough: the browser selects the matching orders itself.
    // The procedure finds what DESCRICAO CONTAINING :TEXTO finds, through the
    // descriptions' trigrams instead of reading every description.
    QPesquisaDescricao->setSql({QStringLiteral("SELECT FIRST 1 CODOS"),
                                QStringLiteral("FROM SPPESQDESCRICAOOS(:TEXTO)")});
    QPesquisaDescricao->setParam(QStringLiteral("TEXTO"), texto);
    QPesquisaDescricao->open();
    // Read before the close below, while the result is still open.
    const bool found = !QPesquisaDescricao->isEmpty();
    QPesquisaDescricao->close();
    return found;
}
