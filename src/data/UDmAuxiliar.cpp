/*
 * Serves the datasets around the main module: workstation and logged-in user, access rights,
 * simple lists, reports, and the client, product and open-order searches. It owns no connection:
 * the constructor makes the datasets without a transaction, setUp puts them on those of
 * TDmAssistencia, and detach takes them off before that module disconnects. An operation typically
 * sets SQL text or parameters, opens its dataset and leaves the rows there for the bound data
 * source. RegistraEstacao finds the station's row and from it the user; that user's row then feeds
 * the access checks and the employee code handed to the main module. Windows, messages and the
 * busy cursor are reached through hooks that may be empty.
 */
#include "data/UDmAuxiliar.h"

#include "data/AccessCheck.h"
#include "data/EntryRules.h"
#include "data/FieldRules.h"
#include "data/LoginRules.h"
#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/data/TypedText.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/system/HostName.h"

using data::Dataset;

namespace {

/// Runs the busy hook around a scope, also when the scope ends by an exception.
class BusyScope
{
public:
    // The hook is kept by reference, so the std::function passed in has to outlive the scope; the
    // callers here pass the member m_busy.
    explicit BusyScope(const std::function<void(bool)> &hook)
        : m_hook(hook)
    {
        // Calling an empty std::function throws std::bad_function_call, so a module without a busy
        // hook has to skip the call here and in the destructor.
        if (m_hook)
            m_hook(true);
    }
    ~BusyScope()
    {
        if (!m_hook)
            return;
        try {
            m_hook(false);
        } catch (...) {
            // The cursor is cosmetic; the operation's own outcome must reach
            // the caller, and nothing may leave a destructor.
        }
    }
    // A copy would run the hook's "false" a second time, ending the busy state while the first
    // scope still runs.
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    const std::function<void(bool)> &m_hook;
};

// CONFESTACAOVELMARO.NOMEPC holds 30 characters: a longer host name is kept,
// and so found, by its first 30 (a longer parameter would be refused).
constexpr int kNomePcWidth = 30;

// Lets LoginNecessario count the users as they are now and not as an earlier open found them.
void reopen(Dataset &dataset)
{
    dataset.close();
    dataset.open();
}

} // namespace

// The order matters: datasets and the two transaction lists come first, because setUp walks those
// lists, and setUp may run at the very end of this constructor. The main module is kept by
// reference and must outlive this object, since the destructor still calls it.
TDmAuxiliar::TDmAuxiliar(TDmAssistencia &main, QObject *parent)
    : QObject(parent)
    , m_main(main)
{
    setObjectName(QStringLiteral("DmAuxiliar"));

    QConfEstacao = makeDataset(QStringLiteral("QConfEstacao"), &DsConfEstacao);
    QConfEstacao->setSql({QStringLiteral("SELECT * FROM CONFESTACAOVELMARO"),
                          QStringLiteral("WHERE NOMEPC=:NOMEPC")});
    QUsuarioLogado = makeDataset(QStringLiteral("QUsuarioLogado"), &DsUsuarioLogado);
    QUsuarioLogado->setSql({QStringLiteral("SELECT * FROM SPUSUARIOLOGADO")});
    QUsuarios = makeDataset(QStringLiteral("QUsuarios"), &DsUsuarios);
    QUsuarios->setSql({QStringLiteral("SELECT * FROM USUARIOS")});
    QUsuarios->setCachedUpdates(false);

    QVerificaAcesso = makeDataset(QStringLiteral("QVerificaAcesso"), &DsVerificaAcesso);
    QVerificaAcesso->setSql(
        {QStringLiteral("SELECT * FROM SPVERIFICAACESSO (:USUARIO, :TABELA, :ACAO)")});

    // Counts unfinished orders per description. The inner join leaves out orders whose CODCONDICAO
    // is null or unmatched, so the QTD values can add up to less than the number of open orders.
    // Two conditions with the same DESCRICAO share one row.
    QOsSituacao = makeDataset(QStringLiteral("QOsSituacao"), &DsOsSituacao);
    QOsSituacao->setSql({QStringLiteral("SELECT C.DESCRICAO, COUNT(*) AS QTD FROM OS O"),
                         QStringLiteral("JOIN CONDICAO C ON C.CODCONDICAO = O.CODCONDICAO"),
                         QStringLiteral("WHERE O.FINALIZADA ='N'"),
                         QStringLiteral("GROUP BY C.DESCRICAO")});
    QOsSituacao->setFieldLabel(QStringLiteral("DESCRICAO"), QString::fromUtf8("Situação"));
    QOsSituacao->setFieldLabel(QStringLiteral("QTD"), QStringLiteral("Qtd"));

    QLocOsPorCli = makeDataset(QStringLiteral("QLocOsPorCli"), &DsLocOsPorCli);
    QLocOsPorCli->setSql({QStringLiteral("SELECT * FROM SPPESQOS"),
                          QStringLiteral("WHERE FINALIZADA='N' AND CODCLIENTE=:CODCLIENTE")});

    // This text is the unfiltered form; AbreTabelaSimples builds it again on every call so that it
    // can slip an extra condition in before the ORDER BY.
    QTabelasSimples = makeDataset(QStringLiteral("QTabelasSimples"), &DsTabelasSimples);
    QTabelasSimples->setSql({QStringLiteral("SELECT * FROM TABELASSIMPLES"),
                             QStringLiteral("WHERE TIPO=:TIPO"),
                             QStringLiteral("ORDER BY DESCRICAO")});
    QTabelasSimples->setUpdateSql(data::UpdateSql::forTable(
        QStringLiteral("TABELASSIMPLES"), {QStringLiteral("CODTABELASIMPLES")},
        {QStringLiteral("CODTABELASIMPLES"), QStringLiteral("DESCRICAO"),
         QStringLiteral("TIPO")}));
    QTabelasSimples->setGenerator(QStringLiteral("CODTABELASIMPLES"),
                                  QStringLiteral("GEN_TABELASSIMPLES"));
    QTabelasSimples->setCachedUpdates(false);
    QTabelasSimples->beforePost(entryrules::requireDescription);

    QRelatorios = makeDataset(QStringLiteral("QRelatorios"), &DsRelatorios);
    QRelatorios->setSql({QStringLiteral("SELECT * FROM RELATORIOS"),
                         QStringLiteral("WHERE TIPO=:TIPO"), QStringLiteral("ORDER BY NOME")});
    QRelatorios->setUpdateSql(data::UpdateSql::forTable(
        QStringLiteral("RELATORIOS"), {QStringLiteral("CODRELATORIO")},
        {QStringLiteral("CODRELATORIO"), QStringLiteral("NOME"), QStringLiteral("TIPO")}));
    QRelatorios->setGenerator(QStringLiteral("CODRELATORIO"), QStringLiteral("GEN_RELATORIOS"));
    QRelatorios->setCachedUpdates(true);
    QRelatorios->setWriteThrough(true);

    QLocClientes = makeDataset(QStringLiteral("QLocClientes"), &DsLocClientes);
    QLocClientes->setSql({QStringLiteral("Select * from SPCLIENTES"),
                          QStringLiteral("WHERE STATUS IN ('A','B','I')"),
                          QStringLiteral("ORDER BY NOME")});

    // Two datasets share this query so that a lookup by BuscaProduto does not replace the rows a
    // PesquisaProduto search has left in QPesquisaProdutos.
    const QStringList productSearch{
        QStringLiteral("SELECT * FROM SPPESQPRODVENDA(:PESQUISA, :TIPO, :CODFILIAL) P"),
        QStringLiteral("WHERE P.STATUS ='A'")};
    QPesquisaProdutos = makeDataset(QStringLiteral("QPesquisaProdutos"), &DsPesquisaProdutos);
    QPesquisaProdutos->setSql(productSearch);
    // Starting values only: searchProduct sets PESQUISA, TIPO and CODFILIAL again for each search.
    QPesquisaProdutos->setParam(QStringLiteral("PESQUISA"), QStringLiteral("0"));
    QPesquisaProdutos->setParam(QStringLiteral("TIPO"), QStringLiteral("RE"));
    QBuscaProduto = makeDataset(QStringLiteral("QBuscaProduto"), &DsBuscaProduto);
    QBuscaProduto->setSql(productSearch);

    QEstoqueConvertido = makeDataset(QStringLiteral("QEstoqueConvertido"), &DsEstoqueConvertido);
    QEstoqueConvertido->setSql({QStringLiteral("SELECT * FROM SPTABELAESTOQUE(:CODPRODUTO)"),
                                QStringLiteral("ORDER BY ESTOQUE")});

    // A new dataset has to join one of these lists or be given its transaction in setUp, otherwise
    // it stays without one. QTabelasSimples is in neither because setUp puts it on a third
    // transaction.
    m_mainDatasets << QConfEstacao << QUsuarioLogado << QUsuarios << QOsSituacao
                   << QLocOsPorCli << QLocClientes << QEstoqueConvertido;
    m_catalogDatasets << QVerificaAcesso << QRelatorios << QPesquisaProdutos << QBuscaProduto;

    // The main module's signals drive both ends of the datasets' life: attached once its
    // transactions are ready, detached while those transactions still exist.
    connect(&m_main, &TDmAssistencia::connected, this, &TDmAuxiliar::setUp);
    connect(&m_main, &TDmAssistencia::aboutToDisconnect, this, [this] { detach(); });
    m_main.setLoggedEmployeeProvider([this] { return codFuncionarioLogado(); });
    // A connection made before this object existed has already sent its connected signal, so the
    // set-up is done directly.
    if (m_main.isConnected())
        setUp();
}

// The provider goes first because its lambda captures this object; left in place, the main module
// would call into a destroyed one.
TDmAuxiliar::~TDmAuxiliar()
{
    m_main.setLoggedEmployeeProvider({});
    detach();
}

// The dataset starts with no transaction and is entered in m_datasets, the list detach works
// through. The data source is named by swapping the leading "Q" for "Ds": "QUsuarios" gives
// "DsUsuarios".
Dataset *TDmAuxiliar::makeDataset(const QString &name, data::DataSource **source)
{
    auto *dataset = new Dataset(name, nullptr, this);
    fieldrules::install(*dataset);
    m_datasets << dataset;
    *source = new data::DataSource(dataset, this);
    (*source)->setObjectName(QStringLiteral("Ds") + name.mid(1));
    return dataset;
}

// Goes through m_datasets and not the two transaction lists, so QTabelasSimples is released as
// well.
void TDmAuxiliar::detach()
{
    try {
        data::detachAll(m_datasets);
    } catch (...) {
        // Every dataset has left its transaction anyway; the main module drops
        // the connection next, and this runs from its signal or a destructor,
        // where nothing may throw.
    }
}

// Runs on the connected signal and again at the start of most operations; a repeat only assigns
// the same transactions. Without a connection the main module's accessors throw fb::Error, and as
// the first two are fetched before any assignment, the datasets are then left as they were.
void TDmAuxiliar::setUp()
{
    fb::Transaction &main = m_main.TsAssistencia();
    fb::Transaction &catalogs = m_main.TSCadSimples();
    for (Dataset *dataset : std::as_const(m_mainDatasets))
        dataset->setTransaction(&main);
    for (Dataset *dataset : std::as_const(m_catalogDatasets))
        dataset->setTransaction(&catalogs);
    // Simple lists are saved from dialogs opened in the middle of an order's
    // editing: their own transaction lets them commit without the order's work.
    QTabelasSimples->setTransaction(&m_main.TsTabSimples());
}

// --- workstation and user -------------------------------------------------------

void TDmAuxiliar::RegistraEstacao()
{
    RegistraEstacao(sys::hostName());
}

// QConfEstacao stays open on the station's row because LoginNecessario reads it afterwards; called
// without this step first, that method sees no station.
void TDmAuxiliar::RegistraEstacao(const QString &nomePc)
{
    BusyScope busy(m_busy);
    setUp();
    QConfEstacao->close();
    QConfEstacao->setParam(QStringLiteral("NOMEPC"), nomePc.left(kNomePcWidth));
    QConfEstacao->open();
    // Null stands for two cases, a station with no row and a row with no CODUSUARIO. Both lead to
    // the selection without a filter.
    const QVariant user = QConfEstacao->isEmpty()
                              ? QVariant()
                              : (*QConfEstacao)[QStringLiteral("CODUSUARIO")].value();
    if (user.isNull())
        SelecionaUsuario();
    else
        SelecionaUsuario(QStringLiteral("CODUSUARIO"), user);
}

// Only gathers the facts: whether the station has a row, its ONLINE text (empty without a row) and
// the number of users. The decision itself is made by loginRequired.
bool TDmAuxiliar::LoginNecessario()
{
    setUp();
    const bool found = QConfEstacao->isOpen() && !QConfEstacao->isEmpty();
    const QString online = found ? (*QConfEstacao)[QStringLiteral("ONLINE")].asString()
                                 : QString();
    reopen(*QUsuarios);
    return loginRequired(found, online, QUsuarios->recordCount());
}

// An empty column makes RecarregaUsuario leave out the WHERE clause, so every row SPUSUARIOLOGADO
// gives is selected.
void TDmAuxiliar::SelecionaUsuario()
{
    m_userColumn.clear();
    m_userValue.clear();
    RecarregaUsuario();
}

// The column name becomes part of the SQL text, which no parameter can do, so it has to pass
// isUserFilterColumn; the value travels as a parameter. The check comes before the members are
// set, so a refused column leaves the former filter in force. Trimming and upper-casing turn "
// login " into "LOGIN", the spelling RecarregaUsuario compares with.
void TDmAuxiliar::SelecionaUsuario(const QString &coluna, const QVariant &valor)
{
    const QString column = coluna.trimmed().toUpper();
    if (!isUserFilterColumn(column))
        throw fb::Error(QString::fromUtf8("Filtro de usuário inválido: %1").arg(coluna));
    m_userColumn = column;
    m_userValue = valor;
    RecarregaUsuario();
}

// Builds the query from the stored filter alone, so it can be called by itself to read the same
// user again after a change to the row.
void TDmAuxiliar::RecarregaUsuario()
{
    setUp();
    QStringList sql{QStringLiteral("SELECT * FROM SPUSUARIOLOGADO")};
    // A typed login longer than the column finds nobody instead of failing.
    if (m_userColumn == QLatin1String("LOGIN"))
        sql << QStringLiteral("WHERE LOGIN = CAST(:VALOR AS VARCHAR(255))");
    else if (!m_userColumn.isEmpty())
        sql << QStringLiteral("WHERE %1 = :VALOR").arg(m_userColumn);
    QUsuarioLogado->setSql(sql);
    QUsuarioLogado->setParam(QStringLiteral("VALOR"), m_userValue);
    QUsuarioLogado->open();
}

// Tests for open before empty, because before the first selection the dataset has not been opened.
// The two code getters and VerificaAcesso rely on this test before they touch the row.
bool TDmAuxiliar::temUsuarioLogado()
{
    return QUsuarioLogado->isOpen() && !QUsuarioLogado->isEmpty();
}

QVariant TDmAuxiliar::codUsuarioLogado()
{
    return temUsuarioLogado() ? (*QUsuarioLogado)[QStringLiteral("CODUSUARIO")].value()
                              : QVariant();
}

// The main module reaches this through the provider installed in the constructor. Null means
// either no user row or a user without an employee.
QVariant TDmAuxiliar::codFuncionarioLogado()
{
    return temUsuarioLogado() ? (*QUsuarioLogado)[QStringLiteral("CODFUNCIONARIO")].value()
                              : QVariant();
}

// Without a user row the answer is true and no query runs; a query that gives no row also counts
// as allowed. Otherwise PERMITIDO decides, through accessAllowed.
bool TDmAuxiliar::VerificaAcesso(const QString &tabela, const QString &acao, bool mostraMensagem)
{
    if (!temUsuarioLogado())
        return true;
    setUp();
    QVerificaAcesso->close();
    QVerificaAcesso->setParam(QStringLiteral("USUARIO"), codUsuarioLogado());
    QVerificaAcesso->setParam(QStringLiteral("TABELA"), tabela.toUpper());
    QVerificaAcesso->setParam(QStringLiteral("ACAO"), acao.toUpper());
    QVerificaAcesso->open();
    // The answer is taken before the close, since the row is gone after it. The message hook then
    // runs with the dataset already closed.
    const bool allowed = QVerificaAcesso->isEmpty()
                         || accessAllowed((*QVerificaAcesso)[QStringLiteral("PERMITIDO")].value());
    QVerificaAcesso->close();
    if (!allowed && mostraMensagem && m_message)
        m_message(accessDeniedMessage(acao, tabela));
    return allowed;
}

// --- simple lists and reports ------------------------------------------------------

void TDmAuxiliar::AbreTabelaSimples(const QString &condicao, const QString &tipo,
                                    const QVariantMap &params)
{
    setUp();
    QStringList sql{QStringLiteral("SELECT * FROM TABELASSIMPLES"),
                    QStringLiteral("WHERE TIPO=:TIPO")};
    // The condition is placed as written between WHERE and ORDER BY, so it must start with AND or
    // OR and take its values from params, for example "AND DESCRICAO = :D" with an entry "D".
    if (!condicao.trimmed().isEmpty())
        sql << condicao;
    sql << QStringLiteral("ORDER BY DESCRICAO");
    QTabelasSimples->setSql(sql);
    QTabelasSimples->setParam(QStringLiteral("TIPO"), tipo);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        QTabelasSimples->setParam(it.key(), it.value());
    QTabelasSimples->open();
    QTabelasSimples->fetchAll();
}

// The list is opened before the hook runs, so the window finds its rows ready; with no hook
// installed the list is simply left open.
void TDmAuxiliar::MostraTabelaSimples(const QString &tipo, const QString &titulo)
{
    AbreTabelaSimples(QString(), tipo);
    if (m_simpleList)
        m_simpleList(tipo, titulo);
}

void TDmAuxiliar::AbreRelatorios(const QString &tipo)
{
    setUp();
    QRelatorios->close();
    QRelatorios->setParam(QStringLiteral("TIPO"), tipo);
    QRelatorios->open();
}

// --- searches ------------------------------------------------------------------------

bool TDmAuxiliar::openClients(const QStringList &conditions, const QString &order,
                              const QVariantMap &params)
{
    QStringList sql{QStringLiteral("Select * from SPCLIENTES"),
                    QStringLiteral("WHERE STATUS IN ('A','B','I')")};
    // Each condition follows the STATUS test and so begins with AND; order is a complete ORDER BY
    // clause. QLocClientes stays open even when nothing is found, and the next search replaces its
    // content.
    sql << conditions << order;
    QLocClientes->setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        QLocClientes->setParam(it.key(), it.value());
    QLocClientes->open();
    return !QLocClientes->isEmpty();
}

// The text must already be in upper case, as PesquisaClientes passes it, because it is compared
// with UPPER(NOME) unchanged. For "MARIA", a client "Maria Souza" passes the first test as "MARIA
// SOUZA" and the second as "MMaria Souza", which starts with "M".
bool TDmAuxiliar::searchClientsByName(const QString &nome)
{
    if (nome.isEmpty()) {
        // Every name begins with the empty text: the same rows, read in order
        // from the start of the name index.
        return openClients({QStringLiteral("AND NOME IS NOT NULL")},
                           QStringLiteral("ORDER BY NOME"));
    }
    // A name that begins with the text has the text's first letter as its
    // own, upper-cased: only those names are read, through an index that
    // holds them in NOME order.
    return openClients({QStringLiteral("AND UPPER(NOME) STARTING WITH CAST(:NOME AS VARCHAR(255)) "
                                       "AND UPPER(LEFT(NOME, 1)) || NOME "
                                       "STARTING WITH LEFT(CAST(:NOME AS VARCHAR(255)), 1)")},
                       QStringLiteral("ORDER BY UPPER(LEFT(NOME, 1)) || NOME"),
                       {{QStringLiteral("NOME"), nome}});
}

// Tries the text as a client code, then as a document, then as the start of a name, and stops at
// the first that finds a row. "123" with no client 123 has the wrong length for a document and
// goes on to the names. "12345678901" is too large for an int, so toInt fails and the document
// search comes first.
bool TDmAuxiliar::PesquisaClientes(const QString &texto)
{
    BusyScope busy(m_busy);
    setUp();
    const QString text = texto.trimmed();
    if (text.isEmpty())
        return searchClientsByName(text);
    bool isCode = false;
    const int code = text.toInt(&isCode);
    if (isCode && openClients({QStringLiteral("AND CODCLIENTE = :CODCLIENTE")},
                              QStringLiteral("ORDER BY NOME"),
                              {{QStringLiteral("CODCLIENTE"), code}}))
        return true;
    // Length alone selects this step, so an 11-character name such as "MARIA SOUZA" is also looked
    // up as a document; finding none, it falls through to the name search.
    if ((text.size() == 11 || text.size() == 14) && searchClientsByDocument(text))
        return true;
    // Cut to what the parameter takes: a longer text finds no name either way.
    return searchClientsByName(data::truncated(text.toUpper(), 255));
}

// Works in two steps: reads at most kMaxSameDocument client codes, then opens QLocClientes on
// them. Several clients may share a document, and two of them give "AND CODCLIENTE IN (:C0,:C1)"
// with C0 and C1 holding the codes.
bool TDmAuxiliar::searchClientsByDocument(const QString &cpfCnpj)
{
    // The document sits on the outer side of SPCLIENTES's join, where the
    // engine cannot use its index: the codes are found first, by the index.
    fb::Statement documents(m_main.TsAssistencia(),
                            QStringLiteral("SELECT FIRST %1 CODCLIENTE FROM DOCUMENTOSCLIENTES "
                                           "WHERE CPFCNPJ = :CPFCNPJ")
                                .arg(kMaxSameDocument));
    documents.setParam(QStringLiteral("CPFCNPJ"), cpfCnpj);
    documents.execute();
    QStringList names;
    QVariantMap codes;
    while (documents.fetch()) {
        const QString name = QStringLiteral("C%1").arg(names.size());
        names << QLatin1Char(':') + name;
        codes.insert(name, documents.value(0));
    }
    // An empty IN () is not valid SQL. Leaving here also keeps QLocClientes as it was for the name
    // search that follows.
    if (names.isEmpty())
        return false;
    return openClients({QStringLiteral("AND CODCLIENTE IN (%1)").arg(names.join(u','))},
                       QStringLiteral("ORDER BY NOME"), codes);
}

// Shared by both product datasets. The condition is added after the STATUS test, so it begins with
// AND and may use the alias P; ordem is a complete ORDER BY clause or empty for the procedure's
// own order.
bool TDmAuxiliar::searchProduct(Dataset &dataset, const QString &pesquisa, const QString &tipo,
                                const QVariant &codFilial, const QString &ordem,
                                const QString &condicao)
{
    setUp();
    QStringList sql{
        QStringLiteral("SELECT * FROM SPPESQPRODVENDA(:PESQUISA, :TIPO, :CODFILIAL) P"),
        QStringLiteral("WHERE P.STATUS ='A'")};
    if (!condicao.trimmed().isEmpty())
        sql << condicao;
    // The procedure gives "DE" and "NC" in description order, the first row at
    // once; the same ORDER BY over its rows would wait for the last.
    const QString kind = tipo.trimmed().toUpper();
    // With OrdemDescricao, a tipo of "de" drops the clause while "RE" keeps it. Any other order is
    // added whatever the kind. The upper-cased kind serves this choice only; the procedure
    // receives tipo as given.
    const bool inOrderAlready = ordem.trimmed() == QLatin1String(OrdemDescricao)
                                && (kind == QLatin1String("DE") || kind == QLatin1String("NC"));
    if (!ordem.trimmed().isEmpty() && !inOrderAlready)
        sql << ordem;
    dataset.setSql(sql);
    // The procedure takes 100 characters, more than any column it searches.
    dataset.setParam(QStringLiteral("PESQUISA"), data::truncated(pesquisa, 100));
    dataset.setParam(QStringLiteral("TIPO"), tipo);
    dataset.setParam(QStringLiteral("CODFILIAL"), codFilial);
    dataset.open();
    return !dataset.isEmpty();
}

bool TDmAuxiliar::PesquisaProduto(const QString &pesquisa, const QString &tipo,
                                  const QVariant &codFilial, const QString &ordem,
                                  const QString &condicao)
{
    BusyScope busy(m_busy);
    return searchProduct(*QPesquisaProdutos, pesquisa, tipo, codFilial, ordem, condicao);
}

// An empty code returns false and leaves QBuscaProduto untouched. Otherwise the kinds "CO", "CB"
// and "RE" are tried in that order, each search replacing the rows of the one before, and the
// first hit ends the chain so that its rows stay in the dataset.
bool TDmAuxiliar::BuscaProduto(const QString &codigo, const QVariant &codFilial)
{
    const QString code = codigo.trimmed();
    if (code.isEmpty())
        return false;
    BusyScope busy(m_busy);
    bool isNumber = false;
    // Only the success flag matters, as the search sends the text itself. A 13-digit code such as
    // "7891234567895" does not fit an int, so it skips "CO" and starts with "CB".
    code.toInt(&isNumber);
    if (isNumber && searchProduct(*QBuscaProduto, code, QStringLiteral("CO"), codFilial, {}, {}))
        return true;
    return searchProduct(*QBuscaProduto, code, QStringLiteral("CB"), codFilial, {}, {})
           || searchProduct(*QBuscaProduto, code, QStringLiteral("RE"), codFilial, {}, {});
}

void TDmAuxiliar::AbreEstoqueConvertido(const QVariant &codProduto)
{
    setUp();
    QEstoqueConvertido->close();
    QEstoqueConvertido->setParam(QStringLiteral("CODPRODUTO"), codProduto);
    QEstoqueConvertido->open();
}

// The hook runs while QLocOsPorCli is still open, so it can show the orders found, but it must be
// done with them when it returns because the dataset is closed next. The result is stored
// beforehand for the same reason.
bool TDmAuxiliar::VerificaOsAbertaCliente(const QVariant &codCliente)
{
    setUp();
    QLocOsPorCli->close();
    QLocOsPorCli->setParam(QStringLiteral("CODCLIENTE"), codCliente);
    QLocOsPorCli->open();
    const bool hasOpen = !QLocOsPorCli->isEmpty();
    if (hasOpen && m_openOrders)
        m_openOrders();
    QLocOsPorCli->close();
    return hasOpen;
}

