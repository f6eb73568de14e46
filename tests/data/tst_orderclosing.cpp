/*
 * Closes service orders against a test database and then reads the tables and datasets to see what
 * the closing left there. The tests share no state: one test builds a BillingFixture, makes an
 * order with newOrder and bills it through f.close, OrderClosing::Faturar or FinalizarLiberarOs.
 * The billing dialog is replaced by a callback, in which typicalPayment or a few lines of the test
 * play the operator between the opening of the closing and its outcome. Results are read in two
 * views, f.inModule for the work still in progress and f.committed for what was saved, and undo
 * tests depend on that difference.
 */
#include "finance/BillingFixture.h"

#include "data/FinalizarLiberar.h"
#include "data/OrderClosing.h"
#include "finance/BillingPayment.h"
#include "finance/ChequeCommands.h"
#include "platform/fb/Error.h"

#include <QDate>
#include <QTest>

using data::Dataset;

namespace {

// Binds the movement as :M and the payment form as :F. A form without an entry gives a null value,
// which closingAgainUpdatesTheCashRegister uses to tell a removed entry from one of zero.
const QString kOrderCash = QStringLiteral(
    "SELECT VALOR FROM CAIXAMOV WHERE CODMOVIMENTO = :M AND FORMAPGTO = :F");

/// The billing dialog of a typical sale: 10 % off 200,00, the 30/60/90 plan,
/// 50,00 in cash and a cheque of 20,00, then F6.
void typicalPayment(BillingFixture &f)
{
    // The steps build on each other: the discount brings 200,00 down to 180,00, the cheque leaves
    // 160,00, the cash leaves 110,00, and only that rest is split into installments.
    BillingPayment payment(f.dm);
    // The discount is typed between EditaDesconto and AplicaDesconto. With "%" as its kind, 10.0
    // takes 20,00 off the 200,00 and not 10,00.
    payment.EditaDesconto();
    (*f.dm.QDadosMov)[QStringLiteral("TIPODESCONTO")].setValue(QStringLiteral("%"));
    (*f.dm.QDadosMov)[QStringLiteral("DESCONTO")].setValue(10.0);
    payment.AplicaDesconto();
    // Chosen before GeraParcelas, which needs a plan to split by;
    // savedClosingAgreesAcrossTheTables looks for an account with CODPLANOPGTO = 2.
    f.choosePlan(2);
    ChequeWindows windows;
    // Takes the place of the cheque window. It fills in the row, posts it itself and returns true
    // as an operator who confirms would; the captured fixture outlives the call.
    windows.editCheque = [&f] {
        (*f.dm.QCheques)[QStringLiteral("VALOR")].setValue(20.0);
        (*f.dm.QCheques)[QStringLiteral("BANCO")].setValue(QStringLiteral("001"));
        f.dm.QCheques->post();
        return true;
    };
    // The cheque goes in before the cash, so its 20,00 already counts when LancaDinheiro decides
    // what is still owed.
    ChequeCommands(f.dm, windows).EmiteCheque();
    const money::Currency cash = money::Currency::fromDouble(50);
    // 50,00 does not cover the 160,00 left after the cheque, so the answer is Installments. A
    // failed QCOMPARE by default returns from this function only, and the closing that called it
    // goes on.
    QCOMPARE(payment.LancaDinheiro(cash), BillingPayment::AfterCash::Installments);
    // The 110,00 left does not divide by three: two installments get 36,66 and the last takes the
    // remaining 36,68, so that they add up to 110,00 again.
    QCOMPARE(payment.GeraParcelas(cash), BillingPayment::Installments::Generated);
    // Grava reports by text: an empty string means that it had no objection.
    QCOMPARE(payment.Grava(), QString());
}

// Finds the movement through the order's SERVICOS row, in the saved state when durable is true and
// in the module's own view otherwise. A null result turns into 0, so a caller that needs a real
// movement checks for more than 0.
int movementOf(BillingFixture &f, int order, bool durable)
{
    const QString sql = QStringLiteral("SELECT CODMOVIMENTO FROM SERVICOS WHERE CODOS = :O");
    const QVariantMap params{{QStringLiteral("O"), order}};
    return (durable ? f.committed(sql, params) : f.inModule(sql, params)).toInt();
}

/// A trigger that refuses the "A PRAZO" cash entry of orders whose requester
/// is "RECUSAR": a database refusal at the closing's last step.
const char *const kRefusingTrigger = R"(
CREATE EXCEPTION EX_RECUSA 'Lançamento recusado';
SET TERM ^ ;
CREATE TRIGGER CAIXAMOV_RECUSA FOR CAIXAMOV BEFORE INSERT AS
BEGIN
    IF (NEW.FORMAPGTO = 'A PRAZO' AND EXISTS (SELECT 1 FROM SERVICOS S
        JOIN OS O ON O.CODOS = S.CODOS
        WHERE S.CODMOVIMENTO = NEW.CODMOVIMENTO AND O.SOLICITANTE = 'RECUSAR')) THEN
        EXCEPTION EX_RECUSA;
END^
SET TERM ; ^
)";

} // namespace

// Each slot has a fixture of its own, so the slots can run alone or in any order. Checks that
// count a whole table, such as three rows in CAIXAMOV, rely on the fixture starting without such
// rows.
class TestOrderClosing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declinedChangesNothing();
    void savedClosingAgreesAcrossTheTables();
    void theSaleIsCreditedToTheLoggedUser();
    void nobodyLoggedInRefusesTheClosing();
    void editorCancelUndoesTheSavedWork();
    void cancelledDialogUndoesTheClosing();
    void refusalHalfwayLeavesNothingOfTheClosing();
    void closingAgainUpdatesTheCashRegister();
    void finalizarLiberarIsOneUnitOfWork();
};

// The answer "no" must stop the closing before its first write. Both callbacks fail the test if
// they run, so neither the dialog nor the save may be reached.
void TestOrderClosing::declinedChangesNothing()
{
    BillingFixture f;
    f.newOrder(200);
    ClosingWindows windows = f.windows([] { QFAIL("no dialog when declined"); });
    // Replaces the answer that f.windows set up; this has to happen before the windows are handed
    // to OrderClosing.
    windows.ask = [](const QString &) { return false; };
    OrderClosing closing(f.dm, windows, [] { QFAIL("no save when declined"); });
    QCOMPARE(closing.Faturar(), OrderClosing::Result::Declined);
    // closingRows gets the query function as an argument, so the same count can be made in the
    // module's view or in the saved state.
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
    QCOMPARE(BillingFixture::field(f.dm.QOs, "FINALIZADA").toString(), QStringLiteral("N"));
}

void TestOrderClosing::savedClosingAgreesAcrossTheTables()
{
    BillingFixture f;
    const int order = f.newOrder(200);
    // With the second argument left out the dialog counts as accepted and the work is saved, which
    // the committed reads below need. cancelledDialogUndoesTheClosing passes false there.
    QCOMPARE(f.close([&f] { typicalPayment(f); }), OrderClosing::Result::Closed);
    QCOMPARE(f.asked, QStringList{QStringLiteral("Faturar O.S.?")});

    const QVariantMap byOrder{{QStringLiteral("O"), order}};
    const auto durable = [&f](const QString &sql, const QVariantMap &params) {
        return f.committed(sql, params);
    };
    // Two columns are checked in one comparison. In SQL a null on either side of || makes the
    // whole text null, so a missing condition fails as well.
    QCOMPARE(durable(QStringLiteral("SELECT FINALIZADA || '/' || CODCONDICAO FROM OS "
                                    "WHERE CODOS = :O"), byOrder).toString(),
             QStringLiteral("S/102"));
    QCOMPARE(durable(QStringLiteral("SELECT DATAFECHAMENTO FROM OS WHERE CODOS = :O"), byOrder)
                 .toDate(), QDate::currentDate());
    // The order and its SERVICOS row both keep the full 200,00; the discount shows only in the
    // movement's TOTALFINAL. The count of 1 also rules out a second SERVICOS row.
    QCOMPARE(durable(QStringLiteral("SELECT COUNT(*) FROM SERVICOS S JOIN OS O "
                                    "ON O.CODOS = S.CODOS AND O.TOTAL = S.TOTAL "
                                    "WHERE S.CODOS = :O AND S.TOTAL = 200"), byOrder).toInt(), 1);

    const int movement = movementOf(f, order, true);
    QVERIFY(movement > 0);
    const QVariantMap byMovement{{QStringLiteral("M"), movement}};
    // The movement carries branch 1, while the cash entries checked at the end of this test carry
    // branch 2. The two must not be taken for one another.
    QCOMPARE(durable(QStringLiteral("SELECT TIPO || '/' || CODFILIAL || '/' || CODIGOCONTABIL "
                                    "FROM MOVIMENTOSPRODUTOS WHERE CODMOVIMENTO = :M"),
                     byMovement).toString(),
             QStringLiteral("S/1/1.1.01"));
    QCOMPARE(durable(QStringLiteral("SELECT CODCLIENTE FROM CLIENTEMOVIMENTO "
                                    "WHERE CODMOVIMENTO = :M"), byMovement).toInt(), 700);
    // VALORMOVIMENTO is the sum before the discount and TOTALFINAL the one after it: 200,00 less
    // 10 % is 180,00.
    QCOMPARE(durable(QStringLiteral("SELECT VALORMOVIMENTO FROM DADOSMOVIMENTO "
                                    "WHERE CODMOVIMENTO = :M"), byMovement).toDouble(), 200.0);
    QCOMPARE(durable(QStringLiteral("SELECT TOTALFINAL FROM DADOSMOVIMENTO "
                                    "WHERE CODMOVIMENTO = :M"), byMovement).toDouble(), 180.0);
    const QString account = QStringLiteral(
        " FROM CONTASPAGARRECEBER C WHERE C.CODMOVIMENTO = :M AND C.CODPLANOPGTO = 2"
        " AND C.TIPO = 'S'");
    QCOMPARE(durable(QStringLiteral("SELECT COUNT(*)") + account, byMovement).toInt(), 1);
    // The cash hangs on the account and not on the movement itself, hence the join through
    // CODCONTA.
    QCOMPARE(durable(QStringLiteral("SELECT D.VALOR FROM DINHEIRO D JOIN CONTASPAGARRECEBER C "
                                    "ON C.CODCONTA = D.CODCONTA WHERE C.CODMOVIMENTO = :M"),
                     byMovement).toDouble(), 50.0);
    // 180,00 less 50,00 in cash and 20,00 in cheques, in three whole centavos.
    QCOMPARE(durable(QStringLiteral("SELECT LIST(VALORPARCELA, ' ') FROM (SELECT P.* FROM "
                                    "PARCELASCONTAS P JOIN CONTASPAGARRECEBER C ON C.CODCONTA "
                                    "= P.CODCONTA WHERE C.CODMOVIMENTO = :M ORDER BY "
                                    "P.NRPARCELA)"),
                     byMovement).toString(),
             QStringLiteral("36.66000000000000 36.66000000000000 36.68000000000000"));
    // The cheque reaches the movement in two steps, CHCONTAS to the account and the account to the
    // movement. A cheque saved without its link would give 0 here.
    QCOMPARE(durable(QStringLiteral("SELECT COUNT(*) FROM CHCONTAS L JOIN CHEQUES H ON "
                                    "H.CODCHEQUE = L.CODCHEQUE AND H.TIPO = 'R' JOIN "
                                    "CONTASPAGARRECEBER C ON C.CODCONTA = L.CODCONTA "
                                    "WHERE C.CODMOVIMENTO = :M"), byMovement).toInt(), 1);

    const auto cash = [&](const char *form) {
        return durable(kOrderCash, {{QStringLiteral("M"), movement},
                                    {QStringLiteral("F"), QLatin1String(form)}}).toDouble();
    };
    // The three entries together make the discounted total: 50 + 110 + 20 = 180. The installments
    // are booked as one "A PRAZO" sum, not one entry for each.
    QCOMPARE(cash("DINHEIRO"), 50.0);
    QCOMPARE(cash("A PRAZO"), 110.0);
    QCOMPARE(cash("CHEQUE"), 20.0);
    // Exactly three rows, so a form that was not used has no entry of zero either.
    QCOMPARE(durable(QStringLiteral("SELECT COUNT(*) FROM CAIXAMOV WHERE CODMOVIMENTO = :M"),
                     byMovement).toInt(), 3);
    QCOMPARE(durable(QStringLiteral("SELECT DESCRICAO FROM CAIXAMOV WHERE CODMOVIMENTO = :M "
                                    "AND FORMAPGTO = 'A PRAZO'"), byMovement).toString(),
             QStringLiteral("Maria da Silva"));
    QCOMPARE(durable(QStringLiteral("SELECT DESCRICAO FROM CAIXAMOV WHERE CODMOVIMENTO = :M "
                                    "AND FORMAPGTO = 'DINHEIRO'"), byMovement).toString(),
             QStringLiteral("VENDA A VISTA"));
    // MIN makes one value of the three entries; 2 means that none of them has a lower branch
    // number.
    QCOMPARE(durable(QStringLiteral("SELECT MIN(CODFILIAL) FROM CAIXAMOV "
                                    "WHERE CODMOVIMENTO = :M"), byMovement).toInt(), 2);
}

void TestOrderClosing::theSaleIsCreditedToTheLoggedUser()
{
    BillingFixture f;
    // The users list stands on its first row, "ana"; the workstation's user is "bruno".
    f.dm.QUsuarios->first();
    const int order = f.newOrder(200);
    // The dialog callback does nothing, since the seller does not depend on how the sale is paid.
    QCOMPARE(f.close([] {}), OrderClosing::Result::Closed);
    // 202 is the employee expected for the workstation's user. A closing that took the current row
    // of QUsuarios would credit the first user instead.
    QCOMPARE(f.committed(QStringLiteral("SELECT M.CODFUNCIONARIO FROM MOVIMENTOSPRODUTOS M "
                                        "JOIN SERVICOS S ON S.CODMOVIMENTO = M.CODMOVIMENTO "
                                        "WHERE S.CODOS = :O"), {{QStringLiteral("O"), order}})
                 .toInt(),
             202);
}

void TestOrderClosing::nobodyLoggedInRefusesTheClosing()
{
    BillingFixture f;
    f.newOrder(200);
    f.aux.reset(); // no auxiliary module: nobody is logged in
    // The refusal has to come before the dialog opens, otherwise an operator could enter a payment
    // that no seller can be credited with.
    QCOMPARE(f.close([] { QFAIL("no dialog without a seller"); }),
             OrderClosing::Result::Refused);
    // Comparing the whole list makes sure that this message is the only one shown.
    QCOMPARE(f.told, QStringList{OrderClosing::noEmployeeText()});
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
}

void TestOrderClosing::editorCancelUndoesTheSavedWork()
{
    BillingFixture f;
    const int order = f.newOrder(200);
    // Saves the open order first. The rollback further down goes back to this point, so the order
    // itself survives and FINALIZADA can be read as "N".
    f.dm.TsAssistencia().commitRetaining();
    // The save callback only posts the order and commits nothing. The closing therefore ends as
    // Closed while its rows still live in the open transaction.
    OrderClosing closing(f.dm, f.windows([&f] { typicalPayment(f); }),
                         [&f] { f.dm.QOs->post(); });
    QCOMPARE(closing.Faturar(), OrderClosing::Result::Closed);
    // Proves that there is something to undo; without it the zero counts after the rollback would
    // also pass for a closing that wrote nothing.
    QVERIFY(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }) > 0);
    // The editor's "Cancelar": the transaction goes back whole.
    f.dm.QOs->cancel();
    // Undoes everything since the commitRetaining above, in one go, and keeps the transaction open
    // for the reads that follow.
    f.dm.TsAssistencia().rollbackRetaining();
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.committed(sql); }), 0);
    QCOMPARE(f.committed(QStringLiteral("SELECT FINALIZADA FROM OS WHERE CODOS = :O"),
                         {{QStringLiteral("O"), order}}).toString(),
             QStringLiteral("N"));
}

void TestOrderClosing::cancelledDialogUndoesTheClosing()
{
    BillingFixture f;
    const int order = f.newOrder(200);
    (*f.dm.QOs)[QStringLiteral("SOLICITANTE")].setValue(QStringLiteral("Carlos"));
    // The payment is worked through to the end, Grava included, and only then is the dialog
    // cancelled. What the dialog had already written must go too.
    QCOMPARE(f.close([&f] { typicalPayment(f); }, false), OrderClosing::Result::Cancelled);
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
    // The order is open and in edit, with what was typed before the closing.
    QCOMPARE(f.dm.QOs->state(), data::DatasetState::Edit);
    QCOMPARE(BillingFixture::field(f.dm.QOs, "FINALIZADA").toString(), QStringLiteral("N"));
    QCOMPARE(BillingFixture::field(f.dm.QOs, "SOLICITANTE").toString(), QStringLiteral("Carlos"));
    // The order's own line was there before the closing, so undoing the closing must not take it
    // away.
    QCOMPARE(f.inModule(QStringLiteral("SELECT COUNT(*) FROM MOOS WHERE CODOS = :O"),
                        {{QStringLiteral("O"), order}}).toInt(), 1);
    QVERIFY(f.dm.QMovProd->isEmpty());
}

void TestOrderClosing::refusalHalfwayLeavesNothingOfTheClosing()
{
    BillingFixture f;
    // The script is UTF-8 because of the accent in the exception's text. The trigger looks at the
    // requester, so an order with another requester closes as usual.
    f.db.run(QString::fromUtf8(kRefusingTrigger));
    const int order = f.newOrder(200);
    (*f.dm.QOs)[QStringLiteral("SOLICITANTE")].setValue(QStringLiteral("RECUSAR"));
    // The database error must come out of f.close unchanged in type. If the call returns normally,
    // QFAIL ends the test before the state is examined.
    try {
        f.close([&f] { typicalPayment(f); });
        QFAIL("the refused cash entry must end the closing");
    } catch (const fb::Error &error) {
        QVERIFY2(error.message().contains(QStringLiteral("recusado")),
                 qPrintable(error.message()));
    }
    // The cash entry booked before the refused one went with the rest.
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
    const QVariantMap byOrder{{QStringLiteral("O"), order}};
    QCOMPARE(f.inModule(QStringLiteral("SELECT COUNT(*) FROM MOOS WHERE CODOS = :O"), byOrder)
                 .toInt(), 1);
    // "N" and "RECUSAR" joined give "NRECUSAR": the order is open again, yet the requester typed
    // before the closing is still in the transaction. The undo goes back to the start of the
    // closing and no further.
    QCOMPARE(f.inModule(QStringLiteral("SELECT FINALIZADA || SOLICITANTE FROM OS "
                                       "WHERE CODOS = :O"), byOrder).toString(),
             QStringLiteral("NRECUSAR"));
    // The datasets show what the database holds, and the order stays in edit.
    QCOMPARE(f.dm.QOs->state(), data::DatasetState::Edit);
    QCOMPARE(BillingFixture::field(f.dm.QOs, "FINALIZADA").toString(), QStringLiteral("N"));
    QVERIFY(f.dm.QServicosMov->isEmpty());
    QVERIFY(f.dm.QMovProd->isEmpty());
    // QParcelas may not have been opened at all; isEmpty is asked only when it is open.
    QVERIFY(!f.dm.QParcelas->isOpen() || f.dm.QParcelas->isEmpty());
    QCOMPARE(f.dm.QMoOs->recordCount(), 1);

    // Once the mark is gone the same order closes.
    (*f.dm.QOs)[QStringLiteral("SOLICITANTE")].setValue(QStringLiteral("Carlos"));
    // The second attempt uses the same datasets and transaction as the failed one, so a leftover
    // of the first would get in its way here or show in the count.
    QCOMPARE(f.close([&f] { typicalPayment(f); }), OrderClosing::Result::Closed);
    // Three entries in the whole table are those of this one closing.
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM CAIXAMOV")).toInt(), 3);
}

void TestOrderClosing::closingAgainUpdatesTheCashRegister()
{
    BillingFixture f;
    const int order = f.newOrder(200);
    QCOMPARE(f.close([&f] { typicalPayment(f); }), OrderClosing::Result::Closed);
    // Kept to show that a later closing reuses the movement and does not create another.
    const int movement = movementOf(f, order, true);

    // FinalizarLiberarOs turns the order's state round: a closed order is reopened and an open one
    // is billed. The reopening needs no payment, so the callback is empty.
    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([] {})),
             FinalizarLiberarResult::Liberada);
    // Closed again: all in cash this time, the installments made again (none).
    // The cheque stays: the cash books what it leaves, the rest is change.
    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([&f] {
                 BillingPayment payment(f.dm);
                 const money::Currency cash = money::Currency::fromDouble(500);
                 // 500,00 covers the 160,00 that the cheque leaves, so the dialog can go straight
                 // to saving.
                 QCOMPARE(payment.LancaDinheiro(cash), BillingPayment::AfterCash::Save);
                 // Still called although nothing is owed, so that the installments of the first
                 // closing are dropped; None says that no new ones were made.
                 QCOMPARE(payment.GeraParcelas(cash), BillingPayment::Installments::None);
                 QCOMPARE(payment.Grava(), QString());
             })),
             FinalizarLiberarResult::Finalizada);
    QCOMPARE(movementOf(f, order, true), movement);
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM MOVIMENTOSPRODUTOS")).toInt(), 1);
    // Returns the raw value and not a number, because a missing entry has to be told apart from an
    // amount of zero.
    const auto cash = [&](const char *form) {
        return f.committed(kOrderCash, {{QStringLiteral("M"), movement},
                                        {QStringLiteral("F"), QLatin1String(form)}});
    };
    // 180,00 less the cheque of 20,00. The discount of the first closing still holds, and the
    // entry shows what the sale took, not the 500,00 handed over.
    QCOMPARE(cash("DINHEIRO").toDouble(), 160.0);
    QCOMPARE(cash("CHEQUE").toDouble(), 20.0);
    // A form that pays nothing any more loses its entry; nothing was added twice.
    QVERIFY(cash("A PRAZO").isNull());
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM CAIXAMOV")).toInt(), 2);
    // DADOSMOVIMENTO keeps the money handed over and the change: 500 - 160 = 340.
    QCOMPARE(f.committed(QStringLiteral("SELECT DINHEIRO || '/' || TROCO FROM DADOSMOVIMENTO "
                                        "WHERE CODMOVIMENTO = :M"),
                         {{QStringLiteral("M"), movement}}).toString(),
             QStringLiteral("500.0000000000000/340.0000000000000"));

    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([] {})),
             FinalizarLiberarResult::Liberada);
    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([&f] {
                 BillingPayment payment(f.dm);
                 // Plan 1 replaces the 30/60/90 plan of the first closing.
                 f.choosePlan(1);
                 // A default Currency is zero, so LancaDinheiro answers Nothing and the whole
                 // 160,00 goes to installments.
                 const money::Currency none;
                 QCOMPARE(payment.LancaDinheiro(none), BillingPayment::AfterCash::Nothing);
                 QCOMPARE(payment.GeraParcelas(none), BillingPayment::Installments::Generated);
                 QCOMPARE(payment.Grava(), QString());
             })),
             FinalizarLiberarResult::Finalizada);
    QVERIFY(cash("DINHEIRO").isNull());
    // One installment due today of what the cheque leaves, 10 % off as before.
    QCOMPARE(cash("A PRAZO").toDouble(), 160.0);
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM CAIXAMOV")).toInt(), 2);
}

void TestOrderClosing::finalizarLiberarIsOneUnitOfWork()
{
    BillingFixture f;
    const int order = f.newOrder(200);
    // The order has to be saved before, since the cases below compare what FinalizarLiberarOs
    // commits by itself.
    f.save();
    const QVariantMap byOrder{{QStringLiteral("O"), order}};
    const QString flag = QStringLiteral("SELECT FINALIZADA FROM OS WHERE CODOS = :O");

    // Cancel in the billing dialog: the order stays open, nothing is written.
    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([&f] { typicalPayment(f); }, false)),
             FinalizarLiberarResult::NadaFeito);
    QCOMPARE(f.inModule(flag, byOrder).toString(), QStringLiteral("N"));
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
    // The order must not be left in edit, unlike after a cancelled closing in the editor, where
    // editing goes on.
    QVERIFY(!f.dm.QOs->isEditing());

    // Completed: committed at once, with nobody else's save.
    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([&f] { typicalPayment(f); })),
             FinalizarLiberarResult::Finalizada);
    // The test makes no save between the call and this read, so the commit can only come from
    // FinalizarLiberarOs.
    QCOMPARE(f.committed(flag, byOrder).toString(), QStringLiteral("S"));
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM CAIXAMOV")).toInt(), 3);

    // A closed order is reopened durably.
    QCOMPARE(FinalizarLiberarOs(f.dm, order, f.windows([] { QFAIL("no dialog to reopen"); })),
             FinalizarLiberarResult::Liberada);
    QCOMPARE(f.committed(flag, byOrder).toString(), QStringLiteral("N"));
    QVERIFY(!f.dm.QOs->isEditing());

    // An order number that does not exist ends in an exception and not in NadaFeito, which stands
    // for a cancelled dialog.
    QVERIFY_THROWS_EXCEPTION(fb::Error, FinalizarLiberarOs(f.dm, 9999, f.windows([] {})));
}

// Runs the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestOrderClosing)
#include "tst_orderclosing.moc"
