/*
 * Checks the billing rules and the cheque commands without showing a window. Most tests make an
 * order with the fixture and let close() run a lambda while the closing is under way;
 * BillingPayment and ChequeCommands then work on the data module f.dm, and the results are read
 * back from its datasets and from the tables. The dialogs of the cheque commands are replaced by
 * the callbacks of a ChequeWindows. The colour test needs no order, as it only compares what two
 * functions return.
 */
#include "finance/BillingFixture.h"

#include "finance/BillingPayment.h"
#include "finance/ChequeCommands.h"
#include "finance/ChequeSituation.h"

#include <QDate>
#include <QTest>

using data::Dataset;

namespace {

QVariant value(Dataset *dataset, const char *field)
{
    return BillingFixture::field(dataset, field);
}

/// Installments of the closing's account, as "number value due-offset document".
QStringList installments(BillingFixture &f)
{
    // The walk leaves the dataset past its last row. Values are printed with four decimals, so one
    // that was not rounded to whole centavos would show in the comparison.
    QStringList rows;
    Dataset &parcelas = *f.dm.QParcelas;
    for (parcelas.first(); !parcelas.eof(); parcelas.next()) {
        rows << QStringLiteral("%1 %2 +%3")
                    .arg(value(&parcelas, "NRPARCELA").toInt())
                    .arg(value(&parcelas, "VALORPARCELA").toDouble(), 0, 'f', 4)
                    .arg(QDate::currentDate().daysTo(value(&parcelas, "VENCIMENTO").toDate()));
    }
    return rows;
}

QStringList documents(BillingFixture &f)
{
    QStringList rows;
    Dataset &parcelas = *f.dm.QParcelas;
    for (parcelas.first(); !parcelas.eof(); parcelas.next())
        rows << value(&parcelas, "DOCUMENTO").toString();
    return rows;
}

// The table's name becomes part of the statement, since SQL does not take a name as a parameter;
// the callers pass literals.
int count(BillingFixture &f, const char *table)
{
    return f.inModule(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
        .toInt();
}

/// Boxes recorded in \a shown, Yes to every question, and a cheque dialog
/// that closes with OK or Cancel without typing.
ChequeWindows chequeWindows(QStringList &shown, bool ok)
{
    // Warnings and questions go into one list, in the order they come up. It is captured by
    // reference, so it has to outlive the returned object.
    ChequeWindows windows;
    windows.warn = [&shown](const QString &text) { shown << text; };
    windows.ask = [&shown](const QString &text) {
        shown << text;
        return true;
    };
    windows.editCheque = [ok] { return ok; };
    return windows;
}

} // namespace

class TestBillingPayment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discount_data();
    void discount();
    void cash_data();
    void cash();
    void planOfThreeDates();
    void installmentCases_data();
    void installmentCases();
    void cheques();
    void chequeCommandsNeedAClosing();
    void chequeColours_data();
    void chequeColours();
};

// An accepted discount lowers the total of 200, a refused one leaves it alone. 33,335 % of 200 is
// 66,67, which leaves 133,33. The discount may not exceed the total, so 150 % is refused, and so
// is 200,01, a single centavo too much. An empty type with 0 is accepted as no discount.
void TestBillingPayment::discount_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("totalFinal");
    QTest::addColumn<bool>("refused");
    QTest::newRow("percentage") << QStringLiteral("%") << 10.0 << 180.0 << false;
    QTest::newRow("amount") << QStringLiteral("$") << 10.0 << 190.0 << false;
    QTest::newRow("a third, in centavos") << QStringLiteral("%") << 33.335 << 133.33 << false;
    QTest::newRow("none") << QString() << 0.0 << 200.0 << false;
    QTest::newRow("other type") << QStringLiteral("X") << 10.0 << 200.0 << true;
    QTest::newRow("above 100 %") << QStringLiteral("%") << 150.0 << 200.0 << true;
    QTest::newRow("above the total") << QStringLiteral("$") << 200.01 << 200.0 << true;
}

void TestBillingPayment::discount()
{
    QFETCH(QString, type);
    QFETCH(double, amount);
    QFETCH(double, totalFinal);
    QFETCH(bool, refused);
    BillingFixture f;
    f.newOrder(200);
    f.close([&] {
        BillingPayment payment(f.dm);
        // Comes first because it puts the movement into edit for the two fields set below.
        payment.EditaDesconto();
        Dataset &dados = *f.dm.QDadosMov;
        dados[QStringLiteral("TIPODESCONTO")].setValue(type);
        dados[QStringLiteral("DESCONTO")].setValue(amount);
        // AplicaDesconto() returns the text of the refusal, or an empty text when the discount is
        // taken. Either way the movement stays in edit.
        QCOMPARE(payment.AplicaDesconto().isEmpty(), !refused);
        QCOMPARE(dados.state(), data::DatasetState::Edit);
        // The total is compared in the table and again in QtotalMov, which would keep the old sum
        // if it were not read again.
        QCOMPARE(f.inModule(QStringLiteral("SELECT TOTALFINAL FROM DADOSMOVIMENTO")).toDouble(),
                 totalFinal);
        QCOMPARE(value(f.dm.QtotalMov, "TOTALGERAL").toDouble(), totalFinal);
    }, false);
}

// Cash is posted up to what the order costs: 250 on an order of 200 posts 200. The next step
// depends on what is still owed: nothing owed means save, a part owed means installments, and no
// cash at all means neither.
void TestBillingPayment::cash_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("posted");
    QTest::addColumn<int>("next");
    using Next = BillingPayment::AfterCash;
    QTest::newRow("above the total") << 250.0 << 200.0 << int(Next::Save);
    QTest::newRow("the total") << 200.0 << 200.0 << int(Next::Save);
    QTest::newRow("part") << 50.0 << 50.0 << int(Next::Installments);
    QTest::newRow("none") << 0.0 << 0.0 << int(Next::Nothing);
}

void TestBillingPayment::cash()
{
    QFETCH(double, typed);
    QFETCH(double, posted);
    QFETCH(int, next);
    BillingFixture f;
    f.newOrder(200);
    f.close([&] {
        f.choosePlan(2);
        BillingPayment payment(f.dm);
        QCOMPARE(int(payment.LancaDinheiro(money::Currency::fromDouble(typed))), next);
        QCOMPARE(f.inModule(QStringLiteral("SELECT VALOR FROM DINHEIRO")).toDouble(), posted);
        // Typing 0 also leaves a cash row. The count proves it, as the value alone could read 0
        // without a row.
        QCOMPARE(count(f, "DINHEIRO"), 1);
        QCOMPARE(count(f, "PARCELASCONTAS"), 1); // the seed's only
    }, false);
}

// 100 / 3 rounds to 33,33, and the last installment takes the remaining 33,34 so that the sum is
// exactly 100. Plan 2 sets them 30, 60 and 90 days from today.
void TestBillingPayment::planOfThreeDates()
{
    BillingFixture f;
    f.newOrder(100);
    f.close([&] {
        f.choosePlan(2);
        BillingPayment payment(f.dm);
        QCOMPARE(payment.GeraParcelas(money::Currency()), BillingPayment::Installments::Generated);
        const QStringList expected{QStringLiteral("1 33.3300 +30"),
                                   QStringLiteral("2 33.3300 +60"),
                                   QStringLiteral("3 33.3400 +90")};
        QCOMPARE(installments(f), expected);
        // After the seed's "41", by number.
        QCOMPARE(documents(f), (QStringList{QStringLiteral("42"), QStringLiteral("43"),
                                            QStringLiteral("44")}));
        // F8 again replaces them.
        QCOMPARE(payment.GeraParcelas(money::Currency()), BillingPayment::Installments::Generated);
        QCOMPARE(installments(f), expected);
        // The seed's installment and the three new ones; if the second call had added to the
        // first, there would be seven.
        QCOMPARE(count(f, "PARCELASCONTAS"), 4);
        QCOMPARE(value(f.dm.QtotalMov, "PARCELAS").toDouble(), 100.0);
        // The order and the movement are back in edit for the rest of the dialog.
        QVERIFY(f.dm.QOs->isEditing());
        QVERIFY(f.dm.QMovProd->isEditing());
        QVERIFY(f.dm.QContasPagarReceber->isEditing());
    }, false);
}

// The columns from labour to cheque set up the closing; outcome is what GeraParcelas() must return
// and made what it must leave in the dataset. The amount divided is the order less cash and
// cheques: 100 - 30 - 10 = 60 gives three times 20.
void TestBillingPayment::installmentCases_data()
{
    QTest::addColumn<double>("labour");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<int>("plan");
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("cheque");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("made");
    using Made = BillingPayment::Installments;
    QTest::newRow("plan without days: what the cash leaves, today")
        << 100.0 << true << 1 << 30.0 << 0.0 << int(Made::Generated)
        << QStringList{QStringLiteral("1 70.0000 +0")};
    QTest::newRow("cash and cheques taken off")
        << 100.0 << true << 2 << 30.0 << 10.0 << int(Made::Generated)
        << QStringList{QStringLiteral("1 20.0000 +30"), QStringLiteral("2 20.0000 +60"),
                       QStringLiteral("3 20.0000 +90")};
    // The 0,02 still owed makes 0,0067 for each of three dates, rounded to 0,01. Two installments
    // use it up, so the third would be 0,00 and is left out.
    QTest::newRow("a few centavos owed: no installment of nothing")
        << 100.0 << true << 2 << 99.98 << 0.0 << int(Made::Generated)
        << QStringList{QStringLiteral("1 0.0100 +30"), QStringLiteral("2 0.0100 +60")};
    // An order of 0,99 is not divided at all. The limit does not go by the rest still owed, as the
    // row above divides 0,02.
    QTest::newRow("under 1,00") << 0.99 << true << 2 << 0.0 << 0.0 << int(Made::None)
                                << QStringList{};
    // With 0 the test does not call choosePlan(), so the closing has no plan.
    QTest::newRow("no plan") << 100.0 << true << 0 << 0.0 << 0.0 << int(Made::None)
                             << QStringList{};
    QTest::newRow("plan no longer offered") << 100.0 << true << 4 << 0.0 << 0.0
                                            << int(Made::None) << QStringList{};
    QTest::newRow("no customer") << 100.0 << false << 2 << 0.0 << 0.0
                                 << int(Made::NoCustomer) << QStringList{};
    QTest::newRow("cash and cheques cover it") << 100.0 << true << 2 << 60.0 << 40.0
                                               << int(Made::None) << QStringList{};
}

void TestBillingPayment::installmentCases()
{
    QFETCH(double, labour);
    QFETCH(bool, customer);
    QFETCH(int, plan);
    QFETCH(double, cash);
    QFETCH(double, cheque);
    QFETCH(int, outcome);
    QFETCH(QStringList, made);
    BillingFixture f;
    f.newOrder(labour, customer);
    f.close([&] {
        // The order of the steps matters: the plan comes first because EmiteCheque() refuses to
        // work without one, and the cheque comes before GeraParcelas(), which takes its value off.
        if (plan > 0)
            f.choosePlan(plan);
        if (cheque > 0) {
            ChequeWindows windows;
            windows.editCheque = [&f, cheque] {
                (*f.dm.QCheques)[QStringLiteral("VALOR")].setValue(cheque);
                f.dm.QCheques->post();
                return true;
            };
            ChequeCommands(f.dm, windows).EmiteCheque();
        }
        BillingPayment payment(f.dm);
        QCOMPARE(int(payment.GeraParcelas(money::Currency::fromDouble(cash))), outcome);
        QCOMPARE(installments(f), made);
        QCOMPARE(count(f, "PARCELASCONTAS"), 1 + int(made.size()));
    }, false);
}

// Takes a cheque through its stages: refused without a plan, cancelled, added, altered and
// deleted. After the cancel and after the deletion both CHEQUES and CHCONTAS are counted, so a row
// left behind in either would show.
void TestBillingPayment::cheques()
{
    BillingFixture f;
    f.newOrder(200);
    f.close([&] {
        QStringList shown;
        ChequeCommands(f.dm, chequeWindows(shown, true)).EmiteCheque();
        QCOMPARE(shown, QStringList{ChequeCommands::noPlanText()});
        QCOMPARE(count(f, "CHEQUES"), 0);

        f.choosePlan(2);
        // The row is already begun when editCheque runs, so a Cancel has to take it out again.
        ChequeCommands(f.dm, chequeWindows(shown, false)).EmiteCheque();
        QCOMPARE(count(f, "CHEQUES"), 0);
        QCOMPARE(count(f, "CHCONTAS"), 0);

        ChequeWindows typing = chequeWindows(shown, true);
        QString tipo;
        QDate emissao;
        // TIPO and DATAEMISSAO are read before the callback sets anything, so they hold what
        // EmiteCheque() filled in.
        typing.editCheque = [&] {
            tipo = value(f.dm.QCheques, "TIPO").toString();
            emissao = value(f.dm.QCheques, "DATAEMISSAO").toDate();
            (*f.dm.QCheques)[QStringLiteral("VALOR")].setValue(20.0);
            f.dm.QCheques->post();
            return true;
        };
        ChequeCommands commands(f.dm, typing);
        commands.EmiteCheque();
        QCOMPARE(tipo, QStringLiteral("R"));
        QCOMPARE(emissao, QDate::currentDate());
        QCOMPARE(count(f, "CHCONTAS"), 1);
        QCOMPARE(f.dm.QViewCheques->recordCount(), 1);
        QCOMPARE(value(f.dm.QtotalMov, "CHEQUE").toDouble(), 20.0);

        // 35 has to take the place of the 20; a total of 55 would mean that a second cheque had
        // been added.
        typing.editCheque = [&f] {
            (*f.dm.QCheques)[QStringLiteral("VALOR")].setValue(35.0);
            f.dm.QCheques->post();
            return true;
        };
        ChequeCommands(f.dm, typing).AlteraCheque();
        QCOMPARE(value(f.dm.QtotalMov, "CHEQUE").toDouble(), 35.0);

        // Drops the plan message from the first step, so that the comparison sees the deletion's
        // question alone.
        shown.clear();
        commands.ExcluiCheque();
        QCOMPARE(shown, QStringList{QStringLiteral("Excluir Cheque?")});
        QCOMPARE(value(f.dm.QtotalMov, "CHEQUE").toDouble(), 0.0);
        QCOMPARE(count(f, "CHEQUES"), 0);
        QCOMPARE(count(f, "CHCONTAS"), 0);
        QVERIFY(f.dm.QViewCheques->isEmpty());
    }, false);
}

// No close() here, so no closing is under way. The three commands must then return without a
// warning, a question or a new row.
void TestBillingPayment::chequeCommandsNeedAClosing()
{
    BillingFixture f;
    f.newOrder(200);
    QStringList shown;
    ChequeCommands commands(f.dm, chequeWindows(shown, true));
    QVERIFY(!commands.closingUnderWay());
    commands.EmiteCheque();
    commands.AlteraCheque();
    commands.ExcluiCheque();
    QVERIFY(shown.isEmpty());
    QCOMPARE(count(f, "CHEQUES"), 0);
}

// A return outranks a deposit, and a deposit outranks an overdue date. A null date means not
// deposited, and a reason made of blanks counts as none. A cheque is overdue from the day after
// its due date, so one due today is still Normal.
void TestBillingPayment::chequeColours_data()
{
    QTest::addColumn<QDate>("deposited");
    QTest::addColumn<QString>("alinea");
    QTest::addColumn<int>("dueIn");
    QTest::addColumn<int>("situation");
    const QDate today = QDate::currentDate();
    QTest::newRow("due later") << QDate() << QString() << 5 << int(ChequeSituation::Normal);
    QTest::newRow("due today") << QDate() << QString() << 0 << int(ChequeSituation::Normal);
    QTest::newRow("due yesterday") << QDate() << QString() << -1
                                   << int(ChequeSituation::Overdue);
    QTest::newRow("due yesterday, deposited") << today << QString() << -1
                                              << int(ChequeSituation::Deposited);
    QTest::newRow("returned") << QDate() << QStringLiteral("11") << 5
                              << int(ChequeSituation::Returned);
    QTest::newRow("returned, deposited") << today << QStringLiteral("11") << -1
                                         << int(ChequeSituation::Returned);
    QTest::newRow("blank return reason") << today << QStringLiteral("  ") << -1
                                         << int(ChequeSituation::Deposited);
}

void TestBillingPayment::chequeColours()
{
    QFETCH(QDate, deposited);
    QFETCH(QString, alinea);
    QFETCH(int, dueIn);
    QFETCH(int, situation);
    const QDate today = QDate::currentDate();
    const ChequeSituation found = chequeSituation(deposited, alinea, today.addDays(dueIn), today);
    QCOMPARE(int(found), situation);
    const QColor colour = chequeColour(found);
    // Overdue and Returned share red and meet in the last branch. Normal has no colour, which
    // leaves the list its own.
    if (found == ChequeSituation::Deposited)
        QCOMPARE(colour, QColor(0x00, 0x80, 0x00));
    else if (found == ChequeSituation::Normal)
        QVERIFY(!colour.isValid());
    else
        QCOMPARE(colour, QColor(Qt::red));
}

// No widget is created, so a QCoreApplication is enough and the tests need no display.
QTEST_GUILESS_MAIN(TestBillingPayment)
#include "tst_billingpayment.moc"
