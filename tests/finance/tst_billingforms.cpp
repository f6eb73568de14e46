/*
 * Drives the billing dialog, the installment list and the cheque windows by keyboard while a real
 * closing runs behind them. closeThroughWindows() starts the closing, and a ModalDriver takes over
 * the dialog once it comes up; the lists opened from the dialog get drivers of their own, nested
 * inside the first. A driver has to exist before the key that opens its window, since that key
 * press comes back only after the window has closed. The checks look at the screen and the
 * module's data during the closing, and in some tests at the committed tables afterwards.
 */
#include "finance/BillingFixture.h"

#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "finance/BillingPayment.h"
#include "finance/BillingWindows.h"
#include "finance/ChequeCommands.h"
#include "finance/UCheque.h"
#include "finance/UChequeMov.h"
#include "finance/UFinalizaOs.h"
#include "finance/UParcelasMov.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

/// Sends a key where the person's typing goes: the focus widget of the window.
void press(QWidget *window, QKeyCombination key)
{
    // Falls back to the window itself when nothing has the focus or the focus is in another
    // window, so a shortcut still arrives at the window under test.
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == window ? focus : window;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

/// Runs the closing with the program's windows; \a billing drives the billing
/// dialog that comes up.
OrderClosing::Result closeThroughWindows(BillingFixture &f, ScriptedDialogs &dialogs,
                                         const std::function<void(TFFinalizaOs *)> &billing)
{
    dialogs.answerYes();
    ModalDriver driver(closing([&billing](QWidget *modal) {
        auto *form = qobject_cast<TFFinalizaOs *>(modal);
        QVERIFY(form);
        // Keys follow the focus, so the dialog must be the active window before billing() sends
        // the first one.
        QTRY_VERIFY(form->isActiveWindow());
        billing(form);
    }));
    OrderClosing closing(f.dm, billingWindows(f.dm, nullptr), [&f] { f.save(); });
    const OrderClosing::Result result = closing.Faturar();
    // On failure QVERIFY returns without a value, which would not compile in this function. In a
    // lambda of its own it records the failure, and the result is still returned.
    [&] { QVERIFY(driver.ran()); }();
    return result;
}

/// Adds a cheque of \a valor due in \a dueIn days without windows.
void addCheque(BillingFixture &f, double valor, int dueIn)
{
    // Only editCheque is set, so a plan must be chosen before the call: without one EmiteCheque()
    // turns to warn, which is left unset here.
    ChequeWindows windows;
    windows.editCheque = [&f, valor, dueIn] {
        (*f.dm.QCheques)[QStringLiteral("VALOR")].setValue(valor);
        (*f.dm.QCheques)[QStringLiteral("BANCO")].setValue(QStringLiteral("237"));
        (*f.dm.QCheques)[QStringLiteral("VENCIMENTO")].setValue(
            QDate::currentDate().addDays(dueIn));
        // The callback takes the place of the cheque dialog: it posts the row itself and reports
        // OK with true.
        f.dm.QCheques->post();
        return true;
    };
    ChequeCommands(f.dm, windows).EmiteCheque();
}

int count(BillingFixture &f, const QString &sql)
{
    return f.inModule(sql).toInt();
}

} // namespace

// Each slot builds its own dialogs, fixture and order, so the tests share no state and can run
// singly.
class TestBillingForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void billingWithItsKeys();
    void allInCashSavesAtOnce();
    void noCustomerIsSaid();
    void installmentListKeys();
    void chequeListKeysAndColours();
    void deletingTheOnlyCheque();
};

// Goes through the whole dialog by keyboard: discount, payment plan, cash, installments, save. 200
// less 10 % is 180, and 50 in cash leaves 130 for the three installments.
void TestBillingForms::billingWithItsKeys()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    // Set once the checks on the list are through. A check that fails in the nested lambda leaves
    // only that lambda, so the flag tells whether they were all passed.
    bool listed = false;
    const auto result = closeThroughWindows(f, dialogs, [&](TFFinalizaOs *form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Faturamento"));
        QCOMPARE(QApplication::focusWidget(), form->CbTipoDesconto);
        QCOMPARE(f.dm.QDadosMov->state(), data::DatasetState::Edit);
        press(form, Qt::Key_Down);
        press(form, Qt::Key_Down);
        QCOMPARE(form->CbTipoDesconto->currentText(), QStringLiteral("%"));
        press(form, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->EdDesconto);
        QTest::keyClicks(form->EdDesconto, QStringLiteral("10"));
        // Return applies the discount as well as moving on, hence the new total right after it:
        // 200,00 - 20,00 = 180,00.
        press(form, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->CbFormaPgto);
        QCOMPARE(form->findChild<ui::DbLabel *>(QStringLiteral("LbTotal"))->text(),
                 QStringLiteral("180,00"));
        press(form, Qt::Key_Down);
        press(form, Qt::Key_Down);
        QCOMPARE(form->CbFormaPgto->currentText(), QStringLiteral("30/60/90"));
        press(form, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->EdDinheiro);
        // Reaching the cash box is enough to put a cash row in insert; nothing has been typed yet.
        QCOMPARE(f.dm.QDinheiroMov->state(), data::DatasetState::Insert);
        QTest::keyClicks(form->EdDinheiro, QStringLiteral("50"));

        // 50 in cash does not cover the 180, so the Return below opens the installment list, and
        // the driver has to be waiting by then.
        ModalDriver list(closing([&](QWidget *modal) {
            auto *parcelas = qobject_cast<TFParcelasMov *>(modal);
            QVERIFY(parcelas);
            QTRY_VERIFY(parcelas->isActiveWindow());
            // 130 / 3 rounds to 43,33; the last installment takes what is left, 130 - 2 x 43,33 =
            // 43,34, so the sum stays exact.
            QCOMPARE(gridColumn(parcelas->Grid, 1),
                     (QStringList{QStringLiteral("43,33"), QStringLiteral("43,33"),
                                  QStringLiteral("43,34")}));
            QCOMPARE(gridColumn(parcelas->Grid, 3),
                     (QStringList{QStringLiteral("42"), QStringLiteral("43"),
                                  QStringLiteral("44")}));
            QVERIFY(!saveScreenshot(parcelas, QStringLiteral("TFParcelasMov")).isEmpty());
            listed = true;
            press(parcelas, Qt::Key_Escape);
        }));
        press(form, Qt::Key_Return); // part in cash: the installments come up
        QVERIFY(list.ran());
        // LbTotalPrazo shows what is left for the installments, 180 - 50, while LbTotalOs keeps
        // the order's value before the discount.
        QCOMPARE(form->findChild<ui::DbLabel *>(QStringLiteral("LbTotalPrazo"))->text(),
                 QStringLiteral("130,00"));
        QCOMPARE(form->findChild<ui::DbLabel *>(QStringLiteral("LbTotalOs"))->text(),
                 QStringLiteral("200,00"));
        QVERIFY(!saveScreenshot(form, QStringLiteral("TFFinalizaOs")).isEmpty());
        press(form, Qt::Key_F6);
    });
    QCOMPARE(result, OrderClosing::Result::Closed);
    QVERIFY(listed);
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question),
             QStringList{QStringLiteral("Faturar O.S.?")});
    // The two amounts pick out this closing's rows, as the table also holds an installment from
    // the seed.
    QCOMPARE(f.committed(QStringLiteral("SELECT SUM(VALORPARCELA) FROM PARCELASCONTAS "
                                        "WHERE VALORPARCELA IN (43.33, 43.34)")).toDouble(),
             130.0);
    // The cash movements are split by way of paying: 50 in cash and 130 on credit, together the
    // discounted 180.
    QCOMPARE(f.committed(QStringLiteral("SELECT VALOR FROM CAIXAMOV "
                                        "WHERE FORMAPGTO = 'DINHEIRO'")).toDouble(), 50.0);
    QCOMPARE(f.committed(QStringLiteral("SELECT VALOR FROM CAIXAMOV "
                                        "WHERE FORMAPGTO = 'A PRAZO'")).toDouble(), 130.0);
}

// Cash that covers the order needs neither F6 nor installments: Return in the cash box saves and
// closes the dialog. Of the 250,50 typed only the 200 owed is posted, so the surplus is not
// booked.
void TestBillingForms::allInCashSavesAtOnce()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    const auto result = closeThroughWindows(f, dialogs, [&](TFFinalizaOs *form) {
        typeInto(form->EdDinheiro, QStringLiteral("250,5"));
        press(form, Qt::Key_Return);
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
    });
    QCOMPARE(result, OrderClosing::Result::Closed);
    QCOMPARE(f.committed(QStringLiteral("SELECT VALOR FROM DINHEIRO")).toDouble(), 200.0);
    // The one row is the seed's; nothing was left to pay later.
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS")).toInt(), 1);
    QCOMPARE(f.committed(QStringLiteral("SELECT VALOR FROM CAIXAMOV")).toDouble(), 200.0);
}

// Installments need a customer. F8 without one gives the message and leaves the dialog open, and
// F7 then has to take back what the closing wrote.
void TestBillingForms::noCustomerIsSaid()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200, false);
    const auto result = closeThroughWindows(f, dialogs, [&](TFFinalizaOs *form) {
        f.choosePlan(2);
        press(form, Qt::Key_F8);
        QCOMPARE(dialogs.lastText(), BillingPayment::noCustomerText());
        QVERIFY(form->isVisible());
        QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS")), 1);
        press(form, Qt::Key_F7);
    });
    QCOMPARE(result, OrderClosing::Result::Cancelled);
    // Counted through inModule(), which also sees rows posted but not yet saved, so a leftover of
    // the cancelled closing would show.
    QCOMPARE(f.closingRows([&f](const QString &sql) { return f.inModule(sql); }), 0);
}

// An order of 100 under plan 2 gives 33,33, 33,33 and 33,34. The test edits the first, undoes the
// edit and then empties the list. Esc has two meanings here: with a row in edit it cancels the
// edit, otherwise it closes the list.
void TestBillingForms::installmentListKeys()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(100);
    closeThroughWindows(f, dialogs, [&](TFFinalizaOs *form) {
        f.choosePlan(2);
        ModalDriver list(closing([&](QWidget *modal) {
            auto *parcelas = qobject_cast<TFParcelasMov *>(modal);
            QVERIFY(parcelas);
            QTRY_VERIFY(parcelas->isActiveWindow());
            data::Dataset &rows = *f.dm.QParcelas;
            rows.first();
            press(parcelas, Qt::Key_F4);
            QCOMPARE(rows.state(), data::DatasetState::Edit);
            QCOMPARE(QApplication::focusWidget(), parcelas->Grid);
            // Column 1 holds the installment's value. F2 opens the cell's editor, which takes the
            // focus from the grid; that is why the editor is looked up as the focus widget.
            parcelas->Grid->setCurrentIndex(parcelas->Grid->model()->index(0, 1));
            QTest::keyClick(parcelas->Grid, Qt::Key_F2);
            auto *cell = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(cell);
            cell->selectAll();
            QTest::keyClicks(cell, QStringLiteral("50,5"));
            QTest::keyClick(cell, Qt::Key_Return);
            // Return has put the value into the field but has not posted the row, which is what
            // lets Esc bring back 33,33.
            QCOMPARE(rows[QStringLiteral("VALORPARCELA")].asDouble(), 50.5);
            // The first Esc gives the row its values back and keeps the list.
            press(parcelas, Qt::Key_Escape);
            QVERIFY(parcelas->isVisible());
            QCOMPARE(rows.state(), data::DatasetState::Browse);
            QCOMPARE(rows[QStringLiteral("VALORPARCELA")].asDouble(), 33.33);
            press(parcelas, Qt::CTRL | Qt::Key_A);
            QCOMPARE(rows.state(), data::DatasetState::Edit);
            press(parcelas, Qt::Key_Escape);
            // One Ctrl+Delete removes the whole list, not just the current row; the installment
            // counted below is the seed's.
            press(parcelas, Qt::CTRL | Qt::Key_Delete);
            QVERIFY(rows.isEmpty());
            QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS")), 1);
            press(parcelas, Qt::CTRL | Qt::Key_Delete); // an empty list: nothing
            press(parcelas, Qt::Key_Escape);
            QTRY_VERIFY(!parcelas->isVisible());
        }));
        press(form, Qt::Key_F8);
        QVERIFY(list.ran());
        QCOMPARE(form->findChild<ui::DbLabel *>(QStringLiteral("LbTotalPrazo"))->text(),
                 QStringLiteral("0,00"));
        press(form, Qt::Key_F7);
    });
}

// Opens the cheque list twice: first without a payment plan, where a new cheque is refused, then
// with four cheques prepared, one for each situation, to which a fifth is typed by hand. The
// colour checks rely on the rows standing in the order in which the cheques were added.
void TestBillingForms::chequeListKeysAndColours()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(500);
    closeThroughWindows(f, dialogs, [&](TFFinalizaOs *form) {
        ModalDriver refused(closing([&](QWidget *modal) {
            auto *cheques = qobject_cast<TFChequeMov *>(modal);
            QVERIFY(cheques);
            QTRY_VERIFY(cheques->isActiveWindow());
            press(cheques, Qt::Key_F2);
            QCOMPARE(dialogs.lastText(), ChequeCommands::noPlanText());
            QCOMPARE(dialogs.shown().last().kind, ScriptedDialogs::Kind::Information);
            press(cheques, Qt::Key_Escape);
        }));
        press(form, Qt::Key_F11);
        QVERIFY(refused.ran());
        QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM CHEQUES")), 0);

        f.choosePlan(2);
        addCheque(f, 40, 10);  // due later
        addCheque(f, 50, -3);  // overdue
        addCheque(f, 60, -3);  // deposited
        addCheque(f, 70, 10);  // deposited, then returned
        // Deposits and returns are written straight to their tables. The cheque's own code serves
        // as their key too, as it differs from row to row.
        fb::execute(f.dm.TsAssistencia(),
                    QStringLiteral("INSERT INTO CHDEPOSITADOS (CODCHDEPOSITADO, CODCHEQUE, "
                                   "DATADEPOSITO) SELECT CODCHEQUE, CODCHEQUE, CURRENT_DATE "
                                   "FROM CHEQUES WHERE VALOR IN (60, 70)"));
        fb::execute(f.dm.TsAssistencia(),
                    QStringLiteral("INSERT INTO CHDEVOLVIDOS (CODCHDEVOLVIDO, CODCHEQUE, ALINEA) "
                                   "SELECT CODCHEQUE, CODCHEQUE, '11' FROM CHEQUES "
                                   "WHERE VALOR = 70"));
        // The rows above went in past the dataset, so it has to be read again before the list can
        // colour by them.
        f.dm.QViewCheques->refresh();

        ModalDriver list(closing([&](QWidget *modal) {
            auto *cheques = qobject_cast<TFChequeMov *>(modal);
            QVERIFY(cheques);
            QTRY_VERIFY(cheques->isActiveWindow());
            // F2, then Cancel in the cheque: nothing is left of it.
            ModalDriver cancelled(closing([](QWidget *cheque) {
                QTRY_VERIFY(cheque->isActiveWindow());
                press(cheque, Qt::Key_F7);
            }));
            press(cheques, Qt::Key_F2);
            QVERIFY(cancelled.ran());
            QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM CHEQUES")), 4);
            QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM CHCONTAS")), 4);

            ModalDriver typed(closing([&](QWidget *modal) {
                auto *cheque = qobject_cast<TFCheque *>(modal);
                QVERIFY(cheque);
                QTRY_VERIFY(cheque->isActiveWindow());
                QCOMPARE(cheque->windowTitle(), QStringLiteral("Cheque"));
                QCOMPARE(QApplication::focusWidget(), cheque->EdBanco);
                // Each text goes to whichever box has the focus and Return moves on, so the loop
                // also checks the order of the boxes: six texts bring the focus to the due date.
                for (const char *text : {"001", "1234-5", "98765-0", "000123",
                                         "12345678909", "80,5"}) {
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
                    press(cheque, Qt::Key_Return);
                }
                QCOMPARE(QApplication::focusWidget(), cheque->EdVencimento);
                // The slashes are left out of the typing. Thirty days ahead keeps this cheque from
                // being overdue, as colour(4) expects.
                QTest::keyClicks(cheque->EdVencimento,
                                 QDate::currentDate().addDays(30).toString(
                                     QStringLiteral("ddMMyyyy")));
                QVERIFY(!saveScreenshot(cheque, QStringLiteral("TFCheque")).isEmpty());
                press(cheque, Qt::Key_F6);
                QTRY_VERIFY(!cheque->isVisible());
            }));
            press(cheques, Qt::Key_F2);
            QVERIFY(typed.ran());
            // 40 + 50 + 60 + 70 from the cheques added above, and the 80,50 just typed.
            QCOMPARE(cheques->LbTotal->text(), QStringLiteral("300,50"));
            // The number keeps its leading zeros, and TIPO is R although it was not typed.
            QCOMPARE(f.inModule(QStringLiteral("SELECT NRCHEQUE || '/' || TIPO FROM CHEQUES "
                                               "WHERE VALOR = 80.5")).toString(),
                     QStringLiteral("000123/R"));

            QAbstractItemModel *model = cheques->Grid->model();
            // A row without a colour of its own gives an empty variant, which turns into an
            // invalid QColor.
            const auto colour = [model](int row) {
                return model->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
            };
            QVERIFY(!colour(0).isValid()); // the list's own colour
            QCOMPARE(colour(1), QColor(Qt::red));
            QCOMPARE(colour(2), QColor(0x00, 0x80, 0x00));
            // This cheque was deposited and then returned; the return decides, so it is red and
            // not green.
            QCOMPARE(colour(3), QColor(Qt::red));
            QVERIFY(!colour(4).isValid());
            QVERIFY(!saveScreenshot(cheques, QStringLiteral("TFChequeMov")).isEmpty());
            press(cheques, Qt::Key_Escape);
        }));
        press(form, Qt::Key_F11);
        QVERIFY(list.ran());
        QCOMPARE(form->findChild<ui::DbLabel *>(QStringLiteral("LbTotalCheques"))->text(),
                 QStringLiteral("300,50"));
        press(form, Qt::Key_F7);
    });
}

// Deleting the last cheque must bring the total down from 40,00 to 0,00, empty the grid, and
// remove both the cheque and its row in CHCONTAS.
void TestBillingForms::deletingTheOnlyCheque()
{
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    closeThroughWindows(f, dialogs, [&](TFFinalizaOs *form) {
        f.choosePlan(2);
        addCheque(f, 40, 10);
        ModalDriver list(closing([&](QWidget *modal) {
            auto *cheques = qobject_cast<TFChequeMov *>(modal);
            QVERIFY(cheques);
            QTRY_VERIFY(cheques->isActiveWindow());
            QCOMPARE(cheques->LbTotal->text(), QStringLiteral("40,00"));
            // Queued before F5, because the question is put and answered within that key press.
            dialogs.answerYes();
            press(cheques, Qt::Key_F5);
            QCOMPARE(dialogs.lastText(), QStringLiteral("Excluir Cheque?"));
            QCOMPARE(cheques->LbTotal->text(), QStringLiteral("0,00"));
            QCOMPARE(cheques->Grid->model()->rowCount(), 0);
            press(cheques, Qt::Key_Escape);
        }));
        press(form, Qt::Key_F11);
        QVERIFY(list.ran());
        QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM CHCONTAS")), 0);
        QCOMPARE(count(f, QStringLiteral("SELECT COUNT(*) FROM CHEQUES")), 0);
        press(form, Qt::Key_F7);
    });
}

QTEST_MAIN(TestBillingForms)
#include "tst_billingforms.moc"
