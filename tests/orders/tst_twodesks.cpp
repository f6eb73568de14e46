/*
 * Runs two workstations against one database on a test server and checks what happens when both
 * work on the same order, or create records at the same time. Each Desk has its own connection,
 * data modules and editing object, so its unsaved work lives in its own transactions. The overlap
 * is made without threads: the second desk acts inside the callback that stands for the first
 * desk's billing dialog, while the first desk's order is written but not committed. Results are
 * read through a further connection, which sees committed data alone, and expectOneClosing counts
 * the rows that a closing leaves behind.
 */
#include "finance/BillingFixture.h"
#include "support/HalfWrittenWork.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include "app/UMonitoracao.h"
#include "data/DeskConflicts.h"
#include "data/FinalizarLiberar.h"
#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "finance/BillingPayment.h"
#include "orders/OrderEditing.h"
#include "orders/UPesqOs.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using data::Dataset;

namespace {

/// The billing shop without its account of another program, a second
/// workstation and a product in stock, with order 10 open for Maria da Silva:
/// 200,00 of labour.
const char *const kDesksSeed = R"(
INSERT INTO CONFESTACAOVELMARO (CODCONFESTACAOVELMARO, NOMEPC, ONLINE, CODUSUARIO)
    VALUES (2, 'CAIXA-02', 'S', 11);
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (1, 'Unidade', 'UN');
INSERT INTO PRODUTOS (CODPRODUTO, CODUNIDADE, DESCRICAO, PRECOVENDA, STATUS)
    VALUES (101, 1, 'Memória 8GB', 180, 'A');
INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD) VALUES (101, 1, 2, 100);
INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, DATAABERTURA, HORAABERTURA, FINALIZADA,
    SOLICITANTE, CODFILIAL, TOTAL)
    VALUES (10, 700, 101, '2026-01-05', '09:00', 'N', 'Maria', 2, 200);
INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) VALUES (1, 10, 301, 200);
DELETE FROM PARCELASCONTAS WHERE CODCONTA = 900;
DELETE FROM CONTASPAGARRECEBER WHERE CODCONTA = 900;
ALTER SEQUENCE GEN_OS RESTART WITH 100;
ALTER SEQUENCE GEN_MOOS RESTART WITH 100;
)";

// The literals are UTF-8, so accented text such as "Balcão" has to be decoded as such before it is
// stored or compared.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

/// One desk: its own connection with both data modules, its workstation's
/// user logged in, and the editor's data work.
struct Desk
{
    // The order matters: the auxiliary module is built on the connected main module, and the
    // editing object uses both.
    Desk(const TestDatabase &db, const QString &station)
    {
        dm.connectTo(db.connectParams());
        aux = std::make_unique<TDmAuxiliar>(dm);
        aux->RegistraEstacao(station);
        editing = std::make_unique<OrderEditing>(dm, *aux);
    }

    // Pending edits are cancelled while everything still exists. Then the editing object goes
    // before the modules it refers to; dm, a plain member declared first, is destroyed last.
    ~Desk()
    {
        for (Dataset *dataset : dm.datasets())
            dataset->cancel();
        editing.reset();
        aux.reset();
    }

    /// The editor opened on an existing order, as "Alterar" leaves it.
    void openOrder(int codOs)
    {
        dm.AbreOsEdicao(codOs);
        editing->openLists();
    }

    /// The editor on a new order, posted as it is when the lines are entered.
    int newOrder()
    {
        // Returns the number of an order that is posted in this desk's transaction but not saved.
        // Other connections do not see it until the caller runs editing->save().
        dm.AbreNovaOs();
        editing->openLists();
        (*dm.QOs)[S("CODCLIENTE")].setValue(700);
        editing->postNewOrder();
        return (*dm.QOs)[S("CODOS")].asInteger();
    }

    // Puts the order in edit state first, so the value stays this desk's unsaved change until it
    // saves.
    void type(const char *field, const QVariant &value)
    {
        dm.QOs->edit();
        (*dm.QOs)[S(field)].setValue(value);
    }

    // Reads the desk's own copy of the order, which can differ from the committed row.
    QVariant typed(const char *field) const { return (*dm.QOs)[S(field)].value(); }

    // Adds a line for labour 301. On order 10 it comes on top of the seeded line of 200,00.
    void addLabour(double value)
    {
        dm.QMoOs->append();
        (*dm.QMoOs)[S("CODMO")].setValue(301);
        (*dm.QMoOs)[S("VALOR")].setValue(value);
        dm.QMoOs->post();
    }

    // The unit price is fixed at 180,00, so one part adds 180 to the order's total.
    void addPart(double quantity)
    {
        dm.QItensOs->append();
        (*dm.QItensOs)[S("CODPRODUTO")].setValue(101);
        (*dm.QItensOs)[S("CODUNIDADE")].setValue(1);
        (*dm.QItensOs)[S("QTD")].setValue(quantity);
        (*dm.QItensOs)[S("VALOR")].setValue(180.0);
        dm.QItensOs->post();
    }

    /// The closing windows: Yes to "Faturar O.S.?", refusals noted, and
    /// \a billing as the billing dialog, closed with OK.
    ClosingWindows windows(const std::function<void()> &billing)
    {
        // The callbacks keep a pointer to this desk and its billing function runs in the middle of
        // the closing. What that function does therefore happens while the closing is under way,
        // which is how the cases get the other desk to act at that moment.
        ClosingWindows w;
        w.ask = [](const QString &) { return true; };
        w.tell = [this](const QString &text) { told << text; };
        w.showBilling = [billing] {
            billing();
            return true;
        };
        return w;
    }

    /// "Faturar F8" in the editor, \a billing in the dialog, then "Gravar".
    OrderClosing::Result bill(const std::function<void()> &billing)
    {
        // The closing receives the editor's save as a callback, so billing from here goes through
        // the same save as the cases call directly.
        OrderClosing closing(dm, windows(billing), [this] { editing->save(); });
        return closing.Faturar();
    }

    /// A payment of 50,00 in cash and the rest in the 30/60/90 plan, then F6.
    void payInInstallments()
    {
        // The order's total has to be above 50,00. For order 10, 50,00 of 200,00 leaves 150,00 to
        // spread, so installments are due; paying the full 200,00 answers Save instead, as the
        // cash payments further down expect.
        BillingPayment payment(dm);
        (*dm.QContasPagarReceber)[S("CODPLANOPGTO")].setValue(2);
        // A failed comparison leaves just this function, so the payment is then not recorded and
        // the closing that called it carries on.
        QCOMPARE(payment.LancaDinheiro(money::Currency::fromDouble(50)),
                 BillingPayment::AfterCash::Installments);
        QCOMPARE(payment.GeraParcelas(money::Currency::fromDouble(50)),
                 BillingPayment::Installments::Generated);
        payment.Grava();
    }

    TDmAssistencia dm;
    std::unique_ptr<TDmAuxiliar> aux;
    std::unique_ptr<OrderEditing> editing;
    QStringList told;
};

/// Two desks on one database of the test server.
struct TwoDesks
{
    // The second seed deletes rows of the first and adds the CAIXA-02 workstation, so it runs
    // after it, and both run before the desks connect and register.
    TwoDesks()
        : db(TestDatabase::Content::SchemaOnly, TestDatabase::Engine::TestServer)
    {
        db.run(S(kBillingSeed));
        db.run(S(kDesksSeed));
        a = std::make_unique<Desk>(db, S("CAIXA-01"));
        b = std::make_unique<Desk>(db, S("CAIXA-02"));
    }

    /// A value as every desk sees it once committed.
    QVariant committed(const QString &sql, const QVariantMap &params = {})
    {
        // A new connection and transaction for each reading keeps the answer free of either desk's
        // unsaved work and of any older snapshot.
        auto other = db.connectAgain();
        fb::Transaction transaction(*other);
        transaction.start();
        const QVariant value = fb::selectValue(transaction, sql, params);
        transaction.commit();
        return value;
    }

    // The order number is bound just when the statement names :O, so statements without it can use
    // the same helper.
    int count(const char *fromWhere, int codOs = 10)
    {
        const QString sql = S("SELECT COUNT(*) ") + S(fromWhere);
        QVariantMap params;
        if (sql.contains(QLatin1String(":O")))
            params.insert(S("O"), codOs);
        return committed(sql, params).toInt();
    }

    /// The rows of the order's closing: each is there once when one closing
    /// survived, and nothing of another closing lies about.
    void expectOneClosing(int codOs, int installments, int cashEntries)
    {
        // The service record is the anchor: the counts below reach their rows through its movement
        // number. A second closing of the order would show as a 2 here.
        QCOMPARE(count("FROM SERVICOS WHERE CODOS = :O", codOs), 1);
        // The %1 takes the table's alias. For CAIXAMOV and X the text becomes "FROM CAIXAMOV X
        // JOIN SERVICOS S ON S.CODMOVIMENTO = X.CODMOVIMENTO WHERE S.CODOS = :O".
        const QString ofTheOrder = S(" JOIN SERVICOS S ON S.CODMOVIMENTO = %1.CODMOVIMENTO "
                                     "WHERE S.CODOS = :O");
        const auto rows = [&](const char *table, const char *alias) {
            // The bytes are kept in a variable because count() takes a bare pointer, which must
            // stay valid during the call.
            const QByteArray from =
                (S("FROM %1 %2").arg(S(table), S(alias)) + ofTheOrder.arg(S(alias))).toUtf8();
            return count(from.constData(), codOs);
        };
        QCOMPARE(rows("MOVIMENTOSPRODUTOS", "M"), 1);
        QCOMPARE(rows("CLIENTEMOVIMENTO", "C"), 1);
        QCOMPARE(rows("DADOSMOVIMENTO", "D"), 1);
        QCOMPARE(rows("CONTASPAGARRECEBER", "C"), 1);
        QCOMPARE(rows("CAIXAMOV", "X"), cashEntries);
        QCOMPARE(count("FROM PARCELASCONTAS P JOIN CONTASPAGARRECEBER C ON C.CODCONTA = "
                       "P.CODCONTA JOIN SERVICOS S ON S.CODMOVIMENTO = C.CODMOVIMENTO "
                       "WHERE S.CODOS = :O", codOs),
                 installments);
        // The cash part of the payment is one row however many installments there are.
        QCOMPARE(count("FROM DINHEIRO D JOIN CONTASPAGARRECEBER C ON C.CODCONTA = D.CODCONTA "
                       "JOIN SERVICOS S ON S.CODMOVIMENTO = C.CODMOVIMENTO WHERE S.CODOS = :O",
                       codOs),
                 1);
        // The joins above find just rows that hang together, so leftovers without their
        // counterpart are looked for separately, across the database.
        auto other = db.connectAgain();
        fb::Transaction transaction(*other);
        transaction.start();
        QCOMPARE(halfWrittenWork(transaction), QStringList());
    }

    // Members are destroyed in reverse order: the desks let go of their connections before the
    // database goes, and the scripted dialogs outlast them all.
    ScriptedDialogs dialogs;
    TestDatabase db;
    std::unique_ptr<Desk> a;
    std::unique_ptr<Desk> b;
};

// Expects work to fail with a concurrent-change error. The message must begin with the text for
// the user and end with the server's own words, so both ends are checked.
void expectOrderInUse(const std::function<void()> &work)
{
    try {
        work();
        QFAIL("the other desk's unsaved change went unnoticed");
    } catch (const fb::Error &error) {
        QVERIFY2(error.isConcurrentChange(), qPrintable(error.message()));
        QVERIFY2(error.message().startsWith(orderInUseText()), qPrintable(error.message()));
        // The engine's own words follow, for whoever looks after the server.
        QVERIFY2(error.message().endsWith(error.databaseText()), qPrintable(error.message()));
        QVERIFY(error.databaseText().contains(QLatin1String("conflict")));
    }
}

} // namespace

// Each case builds its own TwoDesks and so starts from a freshly seeded database.
class TestTwoDesks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bothDesksSaveTheSameOrder();
    void saveMeetsTheOtherDesksUnsavedChange_data();
    void saveMeetsTheOtherDesksUnsavedChange();
    void billedAtBothDesksAtOnce_data();
    void billedAtBothDesksAtOnce();
    void billedAtOneDeskWhileTheOtherHadItOpen();
    void billingAgainReusesWhatAnotherDeskMade();
    void newOrdersLinesAndCatalogsNeverCollide();
    void otherDesksWorkShowsOnRefresh();

private:
    QTemporaryDir m_programDir;
};

void TestTwoDesks::initTestCase()
{
    // Skipping in initTestCase skips the whole class, since a single embedded user of the database
    // could not show these conflicts.
    if (TestDatabase::testServer().isEmpty())
        QSKIP("no test server: run through scripts/test.sh");
    qputenv("VELMARO_INI", m_programDir.filePath(S("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_programDir.path().toLocal8Bit());
}

void TestTwoDesks::bothDesksSaveTheSameOrder()
{
    TwoDesks d;
    // Both desks read the order before either changes it, so each save works from a copy that does
    // not hold the other's change.
    d.a->openOrder(10);
    d.b->openOrder(10);
    d.a->type("SOLICITANTE", S("Balcão A"));
    d.b->type("NRSERIE", S("SN-B"));
    d.b->type("HORAINICIO", QTime(14, 0));
    d.a->editing->save();
    // The second save writes what its desk changed, over what the first one saved.
    d.b->editing->save();
    QCOMPARE(d.committed(S("SELECT SOLICITANTE || '/' || NRSERIE || '/' || HORAINICIO FROM OS "
                           "WHERE CODOS = 10")).toString(),
             S("Balcão A/SN-B/14:00:00.0000"));
    // The second desk's save also brings in what the first one stored, without the order being
    // opened again.
    QCOMPARE(d.b->typed("SOLICITANTE").toString(), S("Balcão A"));

    // Both change the same box: the later save is what stays.
    d.a->type("SOLICITANTE", S("Primeiro"));
    d.b->type("SOLICITANTE", S("Segundo"));
    d.a->editing->save();
    d.b->editing->save();
    QCOMPARE(d.committed(S("SELECT SOLICITANTE FROM OS WHERE CODOS = 10")).toString(),
             S("Segundo"));
}

void TestTwoDesks::saveMeetsTheOtherDesksUnsavedChange_data()
{
    // The flag chooses how the second desk goes on after its refused save: it saves once more, or
    // it drops its changes and reads the order again.
    QTest::addColumn<bool>("reload");
    QTest::newRow("saved once the first desk has saved") << false;
    QTest::newRow("reloaded instead") << true;
}

void TestTwoDesks::saveMeetsTheOtherDesksUnsavedChange()
{
    QFETCH(bool, reload);
    TwoDesks d;
    d.a->openOrder(10);
    d.b->openOrder(10);
    d.a->type("SOLICITANTE", S("Balcão A"));
    d.b->type("NRSERIE", S("SN-B"));
    // This line tells the two outcomes apart later: saved, the order has two labour lines;
    // cancelled, just the seeded one.
    d.b->addLabour(30);

    // The first desk is billing the order: its dialog is open, the order is
    // written in its transaction and not yet saved.
    QCOMPARE(d.a->bill([&] {
                 // The save runs inside the first desk's billing callback, before that desk
                 // commits, so it meets a row locked by an open transaction.
                 expectOrderInUse([&] { d.b->editing->save(); });
                 // The refused save must leave the desk in edit state with its typing intact, or
                 // there would be nothing to save again.
                 QCOMPARE(d.b->dm.QOs->state(), data::DatasetState::Edit);
                 QCOMPARE(d.b->typed("NRSERIE").toString(), S("SN-B"));
                 d.a->payInInstallments();
             }),
             OrderClosing::Result::Closed);
    QCOMPARE(d.committed(S("SELECT FINALIZADA || SOLICITANTE FROM OS WHERE CODOS = 10"))
                 .toString(),
             S("SBalcão A"));

    // From here the first desk has committed, so the second one no longer meets a lock.
    if (reload) {
        d.b->editing->cancel();
        QCOMPARE(d.b->typed("FINALIZADA").toString(), S("S"));
        QCOMPARE(d.b->typed("SOLICITANTE").toString(), S("Balcão A"));
        // The seed gives order 10 no serial number, so null shows that the desk's own typing was
        // dropped.
        QVERIFY(d.b->typed("NRSERIE").isNull());
        QCOMPARE(d.count("FROM MOOS WHERE CODOS = :O"), 1);
    } else {
        // Saving again must write just the fields this desk changed. Its copy still says "N" and
        // condition 101, while the closing stored "S" and 102; writing the whole row would undo
        // the closing.
        d.b->editing->save();
        // The closing stays closed; the second desk's serial number and line join it.
        QCOMPARE(d.committed(S("SELECT FINALIZADA || CODCONDICAO || SOLICITANTE || NRSERIE "
                               "FROM OS WHERE CODOS = 10")).toString(),
                 S("S102Balcão ASN-B"));
        QCOMPARE(d.count("FROM MOOS WHERE CODOS = :O"), 2);
    }
    // Three installments come from the 30/60/90 plan. The two cash book entries go with a payment
    // that is part cash and part on credit. The second desk's save must change neither.
    d.expectOneClosing(10, 3, 2);
}

void TestTwoDesks::billedAtBothDesksAtOnce_data()
{
    // In the browser the order is billed by its number, without being open at the second desk; in
    // the editor both desks have it open.
    QTest::addColumn<bool>("fromTheBrowser");
    QTest::newRow("Faturar F8 in the editor") << false;
    QTest::newRow("Finalizar\\Liberar F5 in the browser") << true;
}

void TestTwoDesks::billedAtBothDesksAtOnce()
{
    QFETCH(bool, fromTheBrowser);
    TwoDesks d;
    d.a->openOrder(10);
    if (!fromTheBrowser)
        d.b->openOrder(10);
    const auto secondClosing = [&] {
        // The refusal has to come before the dialog, so that nobody enters a payment for an order
        // that cannot be closed.
        const auto billing = [] { QFAIL("the second desk's billing dialog opened"); };
        if (fromTheBrowser)
            FinalizarLiberarOs(d.b->dm, 10, d.b->windows(billing));
        else
            d.b->bill(billing);
    };
    QCOMPARE(d.a->bill([&] {
                 // The second attempt starts and fails within the first desk's dialog; the first
                 // desk then pays and closes as if nothing had happened.
                 expectOrderInUse(secondClosing);
                 d.a->payInInstallments();
             }),
             OrderClosing::Result::Closed);
    d.expectOneClosing(10, 3, 2);
    QCOMPARE(d.committed(S("SELECT FINALIZADA FROM OS WHERE CODOS = 10")).toString(), S("S"));
    // In the editor the refused billing must leave the order open for editing.
    if (!fromTheBrowser)
        QCOMPARE(d.b->dm.QOs->state(), data::DatasetState::Edit);
}

void TestTwoDesks::billedAtOneDeskWhileTheOtherHadItOpen()
{
    TwoDesks d;
    d.b->openOrder(10);
    d.b->type("SOLICITANTE", S("Balcão B"));
    d.a->openOrder(10);
    QCOMPARE(d.a->bill([&] { d.a->payInInstallments(); }), OrderClosing::Result::Closed);

    // This desk still holds the order as open, while the other has already committed its closing.
    // There is no lock to run into, so the closing has to notice the stored state itself and
    // answer Refused.
    QCOMPARE(d.b->bill([] { QFAIL("an order billed elsewhere was billed again"); }),
             OrderClosing::Result::Refused);
    // The user gets one plain message instead of a database error, and the typing survives.
    QCOMPARE(d.b->told, QStringList{orderClosedElsewhereText()});
    QCOMPARE(d.b->typed("SOLICITANTE").toString(), S("Balcão B"));
    d.expectOneClosing(10, 3, 2);
    // Its save keeps the closing it did not see.
    d.b->editing->save();
    // The desk typed just the requester, so the "S" of the other desk's closing has to remain in
    // front of "Balcão B".
    QCOMPARE(d.committed(S("SELECT FINALIZADA || SOLICITANTE FROM OS WHERE CODOS = 10"))
                 .toString(),
             S("SBalcão B"));
    d.expectOneClosing(10, 3, 2);
}

void TestTwoDesks::billingAgainReusesWhatAnotherDeskMade()
{
    TwoDesks d;
    // The second desk billed an order of its own before: its service record
    // list is open and follows the order it edits.
    const int own = d.b->newOrder();
    // With 100,00 of labour, the payment below is 50,00 in cash and 50,00 in installments.
    d.b->addLabour(100);
    QCOMPARE(d.b->bill([&d] { d.b->payInInstallments(); }), OrderClosing::Result::Closed);
    d.b->openOrder(10);
    // This is the condition the case depends on: the list of service records is already open and
    // shows none for order 10. A closing that trusted this list would create a second service
    // record once the other desk has made one.
    QVERIFY(d.b->dm.QServicosMov->isOpen() && d.b->dm.QServicosMov->isEmpty());

    // Meanwhile the first desk billed order 10 and reopened it (F5 twice).
    const auto payInCash = [&d] {
        // Cash covers the whole 200,00, so no installments arise and the first closing differs
        // from the one that replaces it.
        BillingPayment payment(d.a->dm);
        QCOMPARE(payment.LancaDinheiro(money::Currency::fromDouble(200)),
                 BillingPayment::AfterCash::Save);
        payment.Grava();
    };
    QCOMPARE(FinalizarLiberarOs(d.a->dm, 10, d.a->windows(payInCash)),
             FinalizarLiberarResult::Finalizada);
    // The same call on a closed order reopens it. The billing function is left empty, and calling
    // an empty std::function throws, so the case would fail if releasing the order opened the
    // dialog.
    QCOMPARE(FinalizarLiberarOs(d.a->dm, 10, d.a->windows({})), FinalizarLiberarResult::Liberada);

    // Billing it now is billing it again: the movement of the first closing
    // takes the new payment.
    QCOMPARE(d.b->bill([&d] { d.b->payInInstallments(); }), OrderClosing::Result::Closed);
    // The counts show the new payment's three installments and two cash book entries on a single
    // movement, with nothing of the cash-only closing beside them.
    d.expectOneClosing(10, 3, 2);
    // The second desk's earlier order must be untouched by the billing of order 10.
    d.expectOneClosing(own, 3, 2);
}

void TestTwoDesks::newOrdersLinesAndCatalogsNeverCollide()
{
    TwoDesks d;
    constexpr int kRounds = 10;
    QList<int> orders;
    for (int round = 0; round < kRounds; ++round) {
        // Both desks hold a new order, its lines and a new catalog entry
        // unsaved at the same time.
        orders << d.a->newOrder() << d.b->newOrder();
        for (Desk *desk : {d.a.get(), d.b.get()}) {
            // In round 3 the labour is 13 and the part 180, so that order's total must be 193. The
            // last query below compares totals this way, and its IS DISTINCT FROM counts a null
            // total as wrong too.
            desk->addLabour(10 + round);
            desk->addPart(1);
            desk->dm.QEquipamentos->open();
            desk->dm.QEquipamentos->append();
            (*desk->dm.QEquipamentos)[S("DESCRICAO")].setValue(
                S("Aparelho %1 %2").arg(round).arg(desk == d.a.get() ? 'A' : 'B'));
            desk->dm.QEquipamentos->post();
        }
        // Saving waits for a second loop because both desks must have inserted before either
        // commits; in one loop the first desk would be done before the other began.
        for (Desk *desk : {d.a.get(), d.b.get()}) {
            desk->editing->save();
            // The catalog entry belongs to a different transaction from the order's, so saving the
            // order does not store it. Committing with retaining keeps the transaction's context
            // for the next round.
            desk->dm.TSCadSimples().commitRetaining();
        }
    }
    // A number given out twice would collapse in the set and leave fewer than 20.
    QCOMPARE(QSet<int>(orders.cbegin(), orders.cend()).size(), 2 * kRounds);
    QCOMPARE(d.count("FROM OS WHERE CODOS >= 100"), 2 * kRounds);
    QCOMPARE(d.count("FROM MOOS M JOIN OS O ON O.CODOS = M.CODOS WHERE O.CODOS >= 100"),
             2 * kRounds);
    QCOMPARE(d.count("FROM ITENSOS I JOIN OS O ON O.CODOS = I.CODOS WHERE O.CODOS >= 100"),
             2 * kRounds);
    QCOMPARE(d.count("FROM EQUIPAMENTOS WHERE DESCRICAO STARTING WITH 'Aparelho '"),
             2 * kRounds);
    // Each order's total is its own lines'.
    QCOMPARE(d.count("FROM OS O WHERE O.CODOS >= 100 AND O.TOTAL IS DISTINCT FROM "
                     "(SELECT SUM(VALOR) FROM MOOS M WHERE M.CODOS = O.CODOS) + 180"),
             0);
}

void TestTwoDesks::otherDesksWorkShowsOnRefresh()
{
    TwoDesks d;
    // The monitor and the browser both belong to the first desk, while all changes below come from
    // the second.
    TFMonitoracao monitor(*d.a->aux, nullptr);
    TFPesqOs browser(d.a->dm, *d.a->aux);
    // Takes the first value of the chart, or 0 while the chart has none.
    const auto openCount = [&monitor] {
        const QList<QPair<QString, int>> values = monitor.chartValues();
        return values.isEmpty() ? 0 : values.first().second;
    };
    // Looks just at rows already fetched, so the callers run fetchAll first; otherwise an order
    // further down would seem to be absent.
    const auto listed = [&browser](int codOs) {
        const Dataset &list = *browser.QPesqOS;
        const int field = list.fieldByName(S("CODOS"))->index();
        for (int row = 0; row < list.fetchedCount(); ++row) {
            if (list.rowValue(row, field).toInt() == codOs)
                return true;
        }
        return false;
    };
    browser.QPesqOS->fetchAll();
    // The one open order is the seeded order 10. The comparison is retried, since the chart need
    // not be filled at once.
    QTRY_COMPARE(openCount(), 1);
    QVERIFY(listed(10));

    const int first = d.b->newOrder();
    d.b->editing->save();
    const int second = d.b->newOrder();
    d.b->editing->save();
    // Billing order 10 takes it off the open ones: 1 at the start, plus 2 new orders, minus this
    // one, gives the 2 expected below.
    QCOMPARE(FinalizarLiberarOs(d.b->dm, 10, d.b->windows([&d] {
                 BillingPayment payment(d.b->dm);
                 QCOMPARE(payment.LancaDinheiro(money::Currency::fromDouble(200)),
                          BillingPayment::AfterCash::Save);
                 payment.Grava();
             })),
             FinalizarLiberarResult::Finalizada);
    // Work the other desk has not saved is not shown.
    const int unsaved = d.b->newOrder();

    // The timer's handler is called directly, so the case does not depend on the refresh interval.
    monitor.TimerAtualizaTimer();
    QTRY_COMPARE(openCount(), 2);
    // The list is opened again and fetched to its end before the lookups. The two saved orders
    // must have joined it, and the billed one must have left.
    browser.ReabreLista();
    browser.QPesqOS->fetchAll();
    QVERIFY(listed(first));
    QVERIFY(listed(second));
    QVERIFY(!listed(10));
    QVERIFY(!listed(unsaved));
}

QTEST_MAIN(TestTwoDesks)
#include "tst_twodesks.moc"
