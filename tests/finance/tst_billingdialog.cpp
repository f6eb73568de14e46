/*
 * Drives the billing dialog by keyboard and button, as a user would, and checks what the sale
 * leaves in the database. Each test builds a fresh BillingFixture with one order, then calls bill,
 * which runs the real closing while a ModalDriver carries out the test's steps inside the modal
 * dialog. The steps must end by closing the dialog, otherwise bill does not return. Afterwards the
 * tests compare the stored sale, mostly as the one-line text from saleAsStored, and the messages
 * that ScriptedDialogs recorded. A driver has to exist before the key or click that opens its
 * window.
 */
#include "finance/BillingFixture.h"

#include "support/ModalDriver.h"
#include "support/OrderSteps.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "finance/BillingWindows.h"
#include "finance/UCheque.h"
#include "finance/UChequeMov.h"
#include "finance/UFinalizaOs.h"
#include "finance/UParcelasMov.h"
#include "platform/money/Currency.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using money::Currency;
using Kind = ScriptedDialogs::Kind;

namespace {

/// Runs the closing of the fixture's current order with the program's windows;
/// \a steps drive the billing dialog that comes up.
OrderClosing::Result bill(BillingFixture &f, ScriptedDialogs &dialogs,
                          const std::function<void(TFFinalizaOs *)> &steps)
{
    // Set before the closing starts, so that a question asked on the way already has its answer.
    dialogs.answerYes();
    // The steps are captured by reference, which holds because the driver does not outlive this
    // call. If another kind of window comes up, the cast gives null and the steps are not run.
    ModalDriver driver(closing([&steps](QWidget *modal) {
        auto *form = qobject_cast<TFFinalizaOs *>(modal);
        QVERIFY(form);
        QTRY_VERIFY(form->isActiveWindow());
        steps(form);
    }));
    OrderClosing closing(f.dm, billingWindows(f.dm, nullptr), [&f] { f.save(); });
    // The dialog is modal, so the driver's steps run inside this call and the result is known only
    // once they have closed the form.
    const OrderClosing::Result result = closing.Faturar();
    // QVERIFY expands to a bare return on failure, which a function returning a Result cannot
    // contain. The lambda gives it a void function to return from.
    [&] { QVERIFY(driver.ran()); }();
    return result;
}

/// Types \a text over what \a box holds, leaving the typing there.
void typeOver(QLineEdit *box, const QString &text)
{
    // Selecting everything first makes the first keystroke replace the old value. No Enter or Tab
    // follows, so the text is still being edited when the caller's next command arrives, which is
    // the state these tests are after.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Finds the label by its object name. The name must belong to a DbLabel inside the form, because
// the pointer found is used without a check.
QString label(TFFinalizaOs *form, const char *name)
{
    return form->findChild<ui::DbLabel *>(QString::fromLatin1(name))->text();
}

/// The discount type chosen with the keys, as in the dialog's first box.
void chooseDiscountType(TFFinalizaOs *form, const QString &type)
{
    QComboBox *combo = form->CbTipoDesconto;
    combo->setFocus();
    const int wanted = combo->findText(type);
    // Each key press moves one entry towards the wanted one. The limit of three stops the loop
    // when the text is not in the list: findText then gives -1, the keys go up to no effect, and
    // the comparison below reports the failure.
    for (int i = 0; i < 3 && combo->currentIndex() != wanted; ++i)
        QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    // A failure here leaves only this helper. The test is marked as failed, but the caller's steps
    // still go on.
    QCOMPARE(form->CbTipoDesconto->currentText(), type);
}

/// Runs \a steps on the next modal window, which must be a \a Form.
template <typename Form>
std::function<void(QWidget *)> on(const std::function<void(Form *)> &steps)
{
    // The steps are copied into the lambda because the returned function outlives this call and
    // its parameter.
    return closing([steps](QWidget *modal) {
        auto *form = qobject_cast<Form *>(modal);
        QVERIFY(form);
        QTRY_VERIFY(form->isActiveWindow());
        steps(form);
    });
}

/// F11, then F2 in the cheque list: \a typing in "Cheque", then Esc in the
/// list; the billing dialog is the active window again.
void chequeThroughTheList(TFFinalizaOs *form, const std::function<void(TFCheque *)> &typing)
{
    // Two modal windows are nested here, so two drivers are too: the outer one is ready before F11
    // opens the list, the inner one before F2 opens the cheque. The typing must close the cheque
    // window itself, since the Esc that follows is meant for the list.
    ModalDriver list(on<TFChequeMov>([&typing](TFChequeMov *cheques) {
        ModalDriver cheque(on<TFCheque>(typing));
        pressKey(cheques, Qt::Key_F2);
        QVERIFY(cheque.ran());
        pressKey(cheques, Qt::Key_Escape);
    }));
    pressKey(form, Qt::Key_F11);
    QVERIFY(list.ran());
    showActive(form);
}

/// What a second connection reads of the sale: final total, cash, cheques,
/// installments (the seed's account left out) and the register entries.
QString saleAsStored(BillingFixture &f)
{
    // Each part is a subselect with COALESCE, because one NULL would turn the whole concatenation
    // into NULL. The casts fix four decimals so the text can be compared exactly, and ordering by
    // FORMAPGTO keeps the entries stable. A sale of 200 with 50 in cash reads
    // "200.0000/50.0000/0.0000/150.0000/A PRAZO:150.0000 DINHEIRO:50.0000"; with no entries the
    // text ends at the last slash.
    return f.committed(QStringLiteral(
                           "SELECT (SELECT COALESCE(CAST(MAX(TOTALFINAL) AS NUMERIC(18,4)), 0) "
                           "FROM DADOSMOVIMENTO) || '/' || (SELECT COALESCE(CAST(SUM(VALOR) AS "
                           "NUMERIC(18,4)), 0) FROM DINHEIRO) || '/' || (SELECT COALESCE(CAST("
                           "SUM(VALOR) AS NUMERIC(18,4)), 0) FROM CHEQUES) || '/' || (SELECT "
                           "COALESCE(CAST(SUM(VALORPARCELA) AS NUMERIC(18,4)), 0) FROM "
                           "PARCELASCONTAS WHERE CODCONTA <> 900) || '/' || COALESCE((SELECT "
                           "LIST(FORMAPGTO || ':' || CAST(VALOR AS NUMERIC(18,4)), ' ') FROM "
                           "(SELECT * FROM CAIXAMOV ORDER BY FORMAPGTO)), '') FROM RDB$DATABASE"))
        .toString();
}

} // namespace

/// "Faturamento" driven with its keys over a fresh shop: what is typed is
/// what the sale books, whatever command follows, in whole centavos, and a
/// closing that does not add up is refused with the difference.
class TestBillingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must stay in step.
    void commandsTakeWhatIsTyped_data();
    void commandsTakeWhatIsTyped();
    void discountFollowsEveryWayOut();
    void refusedDiscounts_data();
    void refusedDiscounts();
    void paymentsMustAddUp();
    void cashAboveTheDueGivesChange();
    void newRowsAreComplete();
    void installmentsAddUpExactly_data();
    void installmentsAddUpExactly();
};

void TestBillingDialog::commandsTakeWhatIsTyped_data()
{
    // The column names and types must match the QFETCH calls in the test. "closed" says whether
    // the sale is expected to be booked, and "stored" is the text saleAsStored must then give.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("stored");

    const QString nothing = QStringLiteral("0.0000/0.0000/0.0000/0.0000/");
    const QString allCash = QStringLiteral("200.0000/200.0000/0.0000/0.0000/DINHEIRO:200.0000");
    // The 50 typed in cash is taken first and the plan covers the rest: 200 - 50 = 150 on
    // installments.
    const QString partCash = QStringLiteral("200.0000/50.0000/0.0000/150.0000/"
                                            "A PRAZO:150.0000 DINHEIRO:50.0000");
    const QString discounted = QStringLiteral("180.0000/180.0000/0.0000/0.0000/DINHEIRO:180.0000");
    const QString byCheque = QStringLiteral("200.0000/0.0000/200.0000/0.0000/CHEQUE:200.0000");
    // The cash box typed, then the command, without Enter.
    QTest::newRow("cash × F6") << "cash" << "200" << "F6" << true << allCash;
    QTest::newRow("cash × Gravar clicked") << "cash" << "200" << "Gravar" << true << allCash;
    QTest::newRow("cash × F8") << "cash" << "50" << "F8" << true << partCash;
    QTest::newRow("cash × Parcelas clicked") << "cash" << "50" << "Parcelas" << true << partCash;
    QTest::newRow("cash × F11") << "cash" << "200" << "F11" << true << allCash;
    QTest::newRow("cash × Cheques clicked") << "cash" << "200" << "Cheques" << true << allCash;
    QTest::newRow("cash × close") << "cash" << "200" << "close" << false << nothing;
    // 180,00 in cash left with Tab; 10 % typed as the discount, then the command.
    QTest::newRow("discount × F6") << "discount" << "10" << "F6" << true << discounted;
    QTest::newRow("discount × Gravar clicked")
        << "discount" << "10" << "Gravar" << true << discounted;
    QTest::newRow("discount × F8") << "discount" << "10" << "F8" << true << discounted;
    QTest::newRow("discount × Parcelas clicked")
        << "discount" << "10" << "Parcelas" << true << discounted;
    QTest::newRow("discount × F11") << "discount" << "10" << "F11" << true << discounted;
    QTest::newRow("discount × Cheques clicked")
        << "discount" << "10" << "Cheques" << true << discounted;
    QTest::newRow("discount × close") << "discount" << "10" << "close" << false << nothing;
    // The cheque's value typed in "Cheque", then its own commands.
    QTest::newRow("cheque × F6") << "cheque" << "200" << "F6" << true << byCheque;
    QTest::newRow("cheque × Gravar clicked") << "cheque" << "200" << "Gravar" << true
                                             << byCheque;
    QTest::newRow("cheque × close") << "cheque" << "200" << "close" << false << nothing;
}

void TestBillingDialog::commandsTakeWhatIsTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(bool, closed);
    QFETCH(QString, stored);
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    // Filled while the cheque list is open and compared after it has closed, so it has to live
    // outside both lambdas.
    QString totalWhileListed;

    const auto run = [&](TFFinalizaOs *form) {
        if (command == QLatin1String("F6"))
            pressKey(form, Qt::Key_F6);
        else if (command == QLatin1String("Gravar"))
            form->BtnGravar->click();
        else if (command == QLatin1String("F8") || command == QLatin1String("Parcelas")) {
            // Esc closes the installment list when it comes up. In the cash rows 150 is left to
            // split, while in the discount rows the 180 in cash already equals the discounted
            // total.
            ModalDriver list([](QWidget *modal) { pressKey(modal, Qt::Key_Escape); });
            command == QLatin1String("F8") ? pressKey(form, Qt::Key_F8)
                                           : form->BtnParcelas->click();
        } else if (command == QLatin1String("F11") || command == QLatin1String("Cheques")) {
            ModalDriver list(on<TFChequeMov>([&](TFChequeMov *cheques) {
                // Reading the total behind the open list shows that the typed discount was applied
                // before the list came up, not on the return from it.
                totalWhileListed = label(form, "LbTotal");
                pressKey(cheques, Qt::Key_Escape);
            }));
            command == QLatin1String("F11") ? pressKey(form, Qt::Key_F11)
                                            : form->BtnCheques->click();
            QVERIFY(list.ran());
        } else {
            form->close();
        }
    };

    const OrderClosing::Result result = bill(f, dialogs, [&](TFFinalizaOs *form) {
        // The plan is chosen in each row, so that F8 and the Parcelas button have something to
        // split the rest by.
        chooseInCombo(form->CbFormaPgto, QStringLiteral("30/60/90"));
        if (box == QLatin1String("cash")) {
            typeOver(form->EdDinheiro, typed);
            run(form);
        } else if (box == QLatin1String("discount")) {
            // The cash goes in before the discount: 180 is short of 200 until the 10 % takes 20
            // off, so the sale adds up only if the discount still being typed is counted. The cash
            // box loses the focus when the type is chosen.
            typeOver(form->EdDinheiro, QStringLiteral("180"));
            chooseDiscountType(form, QStringLiteral("%"));
            typeOver(form->EdDesconto, typed);
            run(form);
            if (command == QLatin1String("F11") || command == QLatin1String("Cheques"))
                QCOMPARE(totalWhileListed, QStringLiteral("180,00"));
        } else {
            // Here the command under test belongs to the cheque window. Closing that window with
            // Esc must drop the 200, and F7 then cancels the billing as well, so nothing is
            // stored.
            chequeThroughTheList(form, [&](TFCheque *cheque) {
                QTest::keyClicks(cheque->EdBanco, QStringLiteral("237"));
                typeOver(cheque->EdValor, typed);
                if (command == QLatin1String("F6"))
                    pressKey(cheque, Qt::Key_F6);
                else if (command == QLatin1String("Gravar"))
                    cheque->BtnGravar->click();
                else
                    pressKey(cheque, Qt::Key_Escape);
            });
            pressKey(form, closed ? Qt::Key_F6 : Qt::Key_F7);
        }
        // Commands that leave the dialog open: the payment is then saved.
        if (form->isVisible() && closed) {
            showActive(form);
            pressKey(form, Qt::Key_F6);
        }
        QTRY_VERIFY(!form->isVisible());
    });
    QCOMPARE(result, closed ? OrderClosing::Result::Closed : OrderClosing::Result::Cancelled);
    QCOMPARE(saleAsStored(f), stored);
    // The whole path must be silent: a refusal or an error message fails the row even if the
    // stored figures are right.
    QCOMPARE(dialogs.texts(Kind::Information), QStringList());
    QCOMPARE(dialogs.texts(Kind::Error), QStringList());
}

void TestBillingDialog::discountFollowsEveryWayOut()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(522);
    bill(f, dialogs, [&](TFFinalizaOs *form) {
        chooseDiscountType(form, QStringLiteral("%"));
        typeOver(form->EdDesconto, QStringLiteral("10"));
        QTest::keyClick(form->EdDesconto, Qt::Key_Tab);
        // 10 % of 522,00 is 52,20, which leaves 469,80. The query below checks that the row
        // already holds this total while the dialog is still open.
        QCOMPARE(label(form, "LbTotal"), QStringLiteral("469,80"));
        QCOMPARE(f.inModule(QStringLiteral("SELECT TOTALFINAL FROM DADOSMOVIMENTO")).toDouble(),
                 469.8);
        // A new type counts at once, and a click elsewhere takes a new value.
        chooseDiscountType(form, QStringLiteral("$"));
        QTRY_COMPARE(label(form, "LbTotal"), QStringLiteral("512,00"));
        typeOver(form->EdDesconto, QStringLiteral("22"));
        // Moving the focus with the mouse reason stands in for a click on another control. Losing
        // the focus must be enough to take the 22: 522,00 - 22,00 = 500,00.
        form->CbFilial->setFocus(Qt::MouseFocusReason);
        QCOMPARE(label(form, "LbTotal"), QStringLiteral("500,00"));
        // All in cash: the till books what the sale asks for.
        typeOver(form->EdDinheiro, QStringLiteral("500"));
        // With the sale paid in full, Enter in the cash box closes the dialog without F6.
        QTest::keyClick(form->EdDinheiro, Qt::Key_Return);
        QTRY_VERIFY(!form->isVisible());
    });
    QCOMPARE(saleAsStored(f), QStringLiteral("500.0000/500.0000/0.0000/0.0000/DINHEIRO:500.0000"));
    // The total worked out by the TOTALMOV procedure must agree with the one the dialog stored.
    QCOMPARE(f.committed(QStringLiteral("SELECT TOTALGERAL FROM TOTALMOV((SELECT MAX(CODMOVIMENTO) "
                                        "FROM MOVIMENTOSPRODUTOS))")).toDouble(),
             500.0);
}

void TestBillingDialog::refusedDiscounts_data()
{
    // "limit" is put into the SQL as text, so "NULL" stands for an employee without a limit. An
    // empty "refusal" means the discount must be accepted.
    QTest::addColumn<double>("labour");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("150 %") << 209.9 << "%" << "150" << "NULL"
                           << QString::fromUtf8("Um desconto de 150,00 % passa do total da "
                                                "O.S.: o maior é 100 %.");
    QTest::newRow("1 000,00 off 29,90") << 29.9 << "$" << "1000" << "NULL"
                                        << QString::fromUtf8("O desconto de 1.000,00 passa do "
                                                             "total da O.S. (29,90).");
    QTest::newRow("above the employee's 5 %")
        << 200.0 << "%" << "6" << "5"
        << QString::fromUtf8("O desconto máximo de Bruno Lima é 5,00 % do total: 10,00 nesta "
                             "O.S.");
    // The limit holds for amounts as well: 5 % of 200,00 is 10,00, so 10,01 is refused by one
    // centavo and the next row's 10,00 passes.
    QTest::newRow("an amount above the employee's 5 %")
        << 200.0 << "$" << "10,01" << "5"
        << QString::fromUtf8("O desconto máximo de Bruno Lima é 5,00 % do total: 10,00 nesta "
                             "O.S.");
    QTest::newRow("the employee's 5 %, as an amount") << 200.0 << "$" << "10" << "5"
                                                      << QString();
    QTest::newRow("the whole total") << 200.0 << "%" << "100" << "NULL" << QString();
}

void TestBillingDialog::refusedDiscounts()
{
    QFETCH(double, labour);
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, limit);
    QFETCH(QString, refusal);
    ScriptedDialogs dialogs;
    BillingFixture f;
    // The sale is Bruno's, the user logged in at the desk.
    f.db.run(QStringLiteral("UPDATE FUNCIONARIOS SET DESCONTOMAX = %1 "
                            "WHERE CODFUNCIONARIO = 202;").arg(limit));
    f.newOrder(labour);
    const Currency total = Currency::fromDouble(labour);
    bill(f, dialogs, [&](TFFinalizaOs *form) {
        chooseDiscountType(form, type);
        typeOver(form->EdDesconto, typed);
        QTest::keyClick(form->EdDesconto, Qt::Key_Return);
        // An accepted discount shows no message and moves the focus on to the payment plan. F7 is
        // still needed before returning, or the dialog would stay open and bill would not come
        // back.
        if (refusal.isEmpty()) {
            QCOMPARE(dialogs.texts(Kind::Information), QStringList());
            QCOMPARE(QApplication::focusWidget(), form->CbFormaPgto);
            pressKey(form, Qt::Key_F7);
            return;
        }
        QCOMPARE(dialogs.texts(Kind::Information), QStringList{refusal});
        // The refused text stays focused and selected, so typing again replaces it, and the total
        // shown is still the order's own.
        QCOMPARE(QApplication::focusWidget(), form->EdDesconto);
        QCOMPARE(form->EdDesconto->selectedText(), form->EdDesconto->text());
        QCOMPARE(label(form, "LbTotal"), total.toString());
        // Nor does any command go on while it stands.
        pressKey(form, Qt::Key_F6);
        QVERIFY(form->isVisible());
        // F6 must repeat the refusal rather than close, so the recorded list now holds the same
        // text twice.
        QCOMPARE(dialogs.texts(Kind::Information), QStringList(2, refusal));
        QCOMPARE(f.inModule(QStringLiteral("SELECT TOTALFINAL FROM DADOSMOVIMENTO")).toDouble(),
                 total.toDouble());
        pressKey(form, Qt::Key_F7);
    });
}

void TestBillingDialog::paymentsMustAddUp()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    const auto result = bill(f, dialogs, [&](TFFinalizaOs *form) {
        QCOMPARE(form->BtnCheques->toolTip(), QStringLiteral("Cheques recebidos (F11)"));
        // Nothing has been paid yet, so the whole 200,00 is reported as missing.
        pressKey(form, Qt::Key_F6);
        QVERIFY(form->isVisible());
        QCOMPARE(dialogs.lastText(),
                 QString::fromUtf8("Faltam 200,00 para cobrir o total da venda (200,00): lance o "
                                   "dinheiro, os cheques ou as parcelas (F8) que pagam o "
                                   "resto."));
        // Installments made, then cash typed over them: more than the sale.
        chooseInCombo(form->CbFormaPgto, QStringLiteral("30/60/90"));
        ModalDriver list([](QWidget *modal) { pressKey(modal, Qt::Key_Escape); });
        pressKey(form, Qt::Key_F8);
        QVERIFY(list.ran());
        showActive(form);
        QCOMPARE(label(form, "LbTotalPrazo"), QStringLiteral("200,00"));
        // The installments were made for the full 200,00 and do not shrink by themselves: 200 + 50
        // = 250, which is 50 too much.
        typeOver(form->EdDinheiro, QStringLiteral("50"));
        pressKey(form, Qt::Key_F6);
        QVERIFY(form->isVisible());
        QCOMPARE(dialogs.lastText(),
                 QString::fromUtf8("Os pagamentos (250,00) passam do total da venda (200,00) em "
                                   "50,00: gere as parcelas de novo (F8) ou corrija os "
                                   "valores."));
        // The second list gets its own driver. Pressing F8 again splits only what the cash leaves,
        // 150,00, and the payments then match the sale.
        ModalDriver again([](QWidget *modal) { pressKey(modal, Qt::Key_Escape); });
        pressKey(form, Qt::Key_F8);
        QVERIFY(again.ran());
        showActive(form);
        pressKey(form, Qt::Key_F6);
        QTRY_VERIFY(!form->isVisible());
    });
    QCOMPARE(result, OrderClosing::Result::Closed);
    QCOMPARE(saleAsStored(f), QStringLiteral("200.0000/50.0000/0.0000/150.0000/"
                                             "A PRAZO:150.0000 DINHEIRO:50.0000"));
}

void TestBillingDialog::cashAboveTheDueGivesChange()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    bill(f, dialogs, [&](TFFinalizaOs *form) {
        chooseDiscountType(form, QStringLiteral("%"));
        typeOver(form->EdDesconto, QStringLiteral("10"));
        typeOver(form->EdDinheiro, QStringLiteral("200"));
        QTest::keyClick(form->EdDinheiro, Qt::Key_Tab);
        QCOMPARE(form->EdDinheiro->text(), QStringLiteral("200,00"));
        // The discount leaves 180,00 due, so 200,00 in cash gives 20,00 back and only 180,00
        // counts as paid.
        QCOMPARE(form->LbTroco->text(), QStringLiteral("20,00"));
        QCOMPARE(label(form, "LbTotalPago"), QStringLiteral("180,00"));
        pressKey(form, Qt::Key_F6);
        QTRY_VERIFY(!form->isVisible());
    });
    QCOMPARE(saleAsStored(f), QStringLiteral("180.0000/180.0000/0.0000/0.0000/DINHEIRO:180.0000"));
    // The sale keeps the cash handed over and the change, while DINHEIRO and the register hold the
    // net 180. The long run of zeros is how Firebird writes a floating-point column as text.
    QCOMPARE(f.committed(QStringLiteral("SELECT DINHEIRO || '/' || TROCO FROM DADOSMOVIMENTO"))
                 .toString(),
             QStringLiteral("200.0000000000000/20.00000000000000"));
}

void TestBillingDialog::newRowsAreComplete()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(300);
    bill(f, dialogs, [&](TFFinalizaOs *form) {
        chooseInCombo(form->CbFormaPgto, QStringLiteral("30/60/90"));
        // The cheque is entered before F8, so the installments cover only 300 - 60 = 240.
        chequeThroughTheList(form, [](TFCheque *cheque) {
            typeOver(cheque->EdValor, QStringLiteral("60"));
            pressKey(cheque, Qt::Key_F6);
        });
        ModalDriver installments([](QWidget *modal) { pressKey(modal, Qt::Key_Escape); });
        pressKey(form, Qt::Key_F8);
        QVERIFY(installments.ran());
        showActive(form);
        pressKey(form, Qt::Key_F6);
        QTRY_VERIFY(!form->isVisible());
    });
    // No discount: the final total is the order's; no surcharge; nothing in cash.
    QCOMPARE(f.committed(QStringLiteral("SELECT TOTALFINAL || '/' || ACRESCIMO || TIPOACRESCIMO "
                                        "|| '/' || DINHEIRO || '/' || TROCO FROM "
                                        "DADOSMOVIMENTO")).toString(),
             QStringLiteral("300.0000000000000/0.000000000000000$/0.000000000000000/"
                            "0.000000000000000"));
    // DISTINCT folds equal rows together, so a single "NA1" means the installments agree in these
    // three columns; one that differed would add a second entry.
    QCOMPARE(f.committed(QStringLiteral("SELECT LIST(DISTINCT PAGO || STATUS || CODSITUACAO) "
                                        "FROM PARCELASCONTAS WHERE CODCONTA <> 900")).toString(),
             QStringLiteral("NA1"));
    QCOMPARE(f.committed(QStringLiteral("SELECT PGCOMISSAO FROM CHCONTAS")).toString(),
             QStringLiteral("N"));
    QCOMPARE(saleAsStored(f), QStringLiteral("300.0000/0.0000/60.0000/240.0000/"
                                             "A PRAZO:240.0000 CHEQUE:60.0000"));
}

void TestBillingDialog::installmentsAddUpExactly_data()
{
    QTest::addColumn<QString>("owed");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("shares");
    // The expected split cuts each share down to whole centavos and puts the remainder in the last
    // one: 110,00 / 3 gives 36,66 twice, then 110,00 - 73,32 = 36,68.
    const QString three = QStringLiteral("30/60/90");
    const QString twelve = QStringLiteral("12 meses");
    QTest::newRow("100,00 in 3") << "100,00" << three << QStringList{"33,33", "33,33", "33,34"};
    QTest::newRow("110,00 in 3") << "110,00" << three << QStringList{"36,66", "36,66", "36,68"};
    QTest::newRow("214,76 in 3") << "214,76" << three << QStringList{"71,58", "71,58", "71,60"};
    QTest::newRow("0,05 in 3") << "0,05" << three << QStringList{"0,01", "0,01", "0,03"};
    QTest::newRow("999 999,99 in 3")
        << "999.999,99" << three << QStringList{"333.333,33", "333.333,33", "333.333,33"};
    // The parentheses build the list first. Without them the last share would be streamed into the
    // row as a separate value.
    QTest::newRow("100,00 in 12") << "100,00" << twelve << (QStringList(11, "8,33") << "8,37");
    QTest::newRow("110,00 in 12") << "110,00" << twelve << (QStringList(11, "9,16") << "9,24");
    QTest::newRow("214,76 in 12") << "214,76" << twelve
                                  << (QStringList(11, "17,89") << "17,97");
    // A twelfth of 0,05 is less than a centavo, so five installments of 0,01 are expected instead
    // of twelve rows, most of them zero.
    QTest::newRow("0,05 in 12") << "0,05" << twelve << QStringList(5, "0,01");
    QTest::newRow("999 999,99 in 12") << "999.999,99" << twelve
                                      << (QStringList(11, "83.333,33") << "83.333,36");
}

void TestBillingDialog::installmentsAddUpExactly()
{
    QFETCH(QString, owed);
    QFETCH(QString, plan);
    QFETCH(QStringList, shares);
    ScriptedDialogs dialogs;
    BillingFixture f;
    // 10,00 paid in cash, the rest owed.
    const Currency debt = *Currency::parse(owed);
    // The order is the debt plus the 10,00 in cash, so a row of 100,00 opens an order of 110,00.
    f.newOrder((debt + Currency::fromDouble(10)).toDouble());
    bill(f, dialogs, [&](TFFinalizaOs *form) {
        chooseInCombo(form->CbFormaPgto, plan);
        typeOver(form->EdDinheiro, QStringLiteral("10"));
        ModalDriver list(on<TFParcelasMov>([&](TFParcelasMov *parcelas) {
            QCOMPARE(gridColumn(parcelas->Grid, 1), shares);
            pressKey(parcelas, Qt::Key_Escape);
        }));
        // Because money is still owed, Enter in the cash box brings up the installment list
        // instead of closing the dialog. The driver above must therefore exist before this key.
        QTest::keyClick(form->EdDinheiro, Qt::Key_Return);
        QVERIFY(list.ran());
        showActive(form);
        QCOMPARE(label(form, "LbTotalPrazo"), debt.toString());
        pressKey(form, Qt::Key_F6);
        QTRY_VERIFY(!form->isVisible());
    });
    // Currency counts in ten-thousandths, so 100,00 is 1000000 units and becomes "100.0000", the
    // same four decimals saleAsStored gives.
    const QString debtText = QString::number(double(debt.units()) / 10000, 'f', 4);
    QCOMPARE(saleAsStored(f),
             QStringLiteral("%1/10.0000/0.0000/%2/A PRAZO:%2 DINHEIRO:10.0000")
                 .arg(QString::number(double((debt + Currency::fromDouble(10)).units()) / 10000,
                                      'f', 4),
                      debtText));
    // The sum alone would not reveal extra rows of zero, so the number of rows is checked too:
    // 0,05 in 12 must store five.
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS "
                                        "WHERE CODCONTA <> 900")).toInt(),
             shares.size());
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestBillingDialog)
#include "tst_billingdialog.moc"
