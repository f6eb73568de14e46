/*
 * Feeds awkward input to the billing windows through key presses and pastes, then checks both what
 * the window shows and what the database holds. Each data row gives a box, a value, the way it is
 * entered, and either the value stored or the text of the refusal. The tests do their work inside
 * the billing callback of BillingFixture::close, because only during a closing do the windows have
 * records to edit. Values are read with inModule before that callback returns, since the closing
 * is then cancelled and its rows are not committed.
 */
#include "finance/BillingFixture.h"

#include "support/HostileInput.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "finance/BillingPayment.h"
#include "finance/ChequeCommands.h"
#include "finance/UCheque.h"
#include "finance/UFinalizaOs.h"
#include "finance/UParcelasMov.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

/// Hostile values in the billing windows: the cheque's boxes, the cells of the
/// installment list, the cash and the discount, during a closing of an order
/// of 200,00. Each row says what the record holds afterwards, or the message
/// that refuses it with the record in edit and the box keeping the text.
class TestBadInputFinance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chequeBoxes_data();
    void chequeBoxes();
    void installmentCells_data();
    void installmentCells();
    void cashAndDiscount_data();
    void cashAndDiscount();
};

namespace {

using Kind = ScriptedDialogs::Kind;
using hostile::letters;

} // namespace

void TestBadInputFinance::chequeBoxes_data()
{
    // Declares the five columns that the rows fill in order: box, value, how, stored and refusal.
    // It has to run before the first row is added.
    addOutcomeColumns();

    // The stored column holds a QVariant, and Qt Test checks the type of each streamed value, so a
    // plain QString would not fit.
    const auto text = [](const QString &s) { return QVariant(s); };
    // Each column with the longest text it takes. The row names begin with that width and stay
    // distinct because the three widths differ.
    for (const auto &[column, width] : {std::pair{"BANCO", 5}, {"CONTA", 10}, {"CPFCNPJ", 20}}) {
        const QString c = QString::fromLatin1(column);
        // Six letters typed into BANCO leave five: the surplus key is ignored without a message.
        QTest::addRow("%d: one too many, typed", width)
            << c << letters(width + 1) << Entry::Typed << text(letters(width)) << QString();
        // For BANCO 10005 letters are pasted and the first five are kept, so a long paste is cut
        // and not refused.
        QTest::addRow("%d: 10 000 too many, pasted", width)
            << c << letters(width + 10000) << Entry::Pasted << text(letters(width)) << QString();
        // What straddles the limit is dropped whole and not split, so BANCO keeps four letters and
        // not five.
        QTest::addRow("%d: pair at the edge, pasted", width)
            << c << hostile::pairAtTheEdge(width) << Entry::Pasted << text(letters(width - 1))
            << QString();
    }
    // The line breaks around the number are removed, and they do not count towards the width of
    // 10.
    QTest::newRow("10: line breaks, pasted") << QStringLiteral("CONTA")
                                             << QStringLiteral("\r\n1234-5\r\n") << Entry::Pasted
                                             << text(QStringLiteral("1234-5")) << QString();
    // The quotes must arrive in the record as ordinary text, unchanged.
    QTest::newRow("20: SQL quotes") << QStringLiteral("CPFCNPJ") << hostile::kOrTrue
                                    << Entry::Typed << text(hostile::kOrTrue) << QString();
    // A cheque's amount may not be negative, unlike an installment's, which takes -5 in the table
    // further down.
    QTest::newRow("amount: -5, pasted") << QStringLiteral("VALOR") << QStringLiteral("-5")
                                        << Entry::Pasted << QVariant()
                                        << QStringLiteral("Valor inválido: -5 (o valor não pode "
                                                          "ser negativo)");
    // Only digits are typed; the box puts in the slashes, which is why the message shows them.
    // February has no day 31.
    QTest::newRow("date: 31/02/2026") << QStringLiteral("VENCIMENTO")
                                      << QStringLiteral("31022026") << Entry::Typed << QVariant()
                                      << QStringLiteral("Data inválida: 31/02/2026");
}

// The cheque window is opened by ChequeCommands through its editCheque callback, so the checks sit
// two callbacks deep. The inner one checks the window, and the outer one checks the CHEQUES table
// after EmiteCheque has returned.
void TestBadInputFinance::chequeBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    QFETCH(QString, refusal);
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    // Shows at the end that the cheque window was really reached; otherwise a closing that stopped
    // early would pass with none of the checks made.
    bool edited = false;
    f.close([&] {
        f.choosePlan(2);
        // Warnings are swallowed and questions answered Yes, so the command goes straight on to
        // the window.
        ChequeWindows windows;
        windows.warn = [](const QString &) {};
        windows.ask = [](const QString &) { return true; };
        windows.editCheque = [&] {
            edited = true;
            TFCheque form(f.dm);
            showActive(&form);
            // The object name is derived from the column: BANCO becomes EdBanco and VENCIMENTO
            // becomes EdVencimento. CPFCNPJ is spelt out because its box has a capital in the
            // middle, EdCpfCnpj.
            QLineEdit *edit = form.findChild<QLineEdit *>(
                QStringLiteral("Ed") + (box == QLatin1String("CPFCNPJ")
                                            ? QStringLiteral("CpfCnpj")
                                            : box.left(1) + box.mid(1).toLower()));
            // QVERIFY2 returns without a value, which a callback returning bool does not allow, so
            // it gets a small function of its own. A failure leaves only that function, hence the
            // separate test for null after it.
            [&] { QVERIFY2(edit, qPrintable(box)); }();
            if (!edit)
                return false;
            // Every cheque has a value and a date; the row's edit gets the hostile one.
            enterText(form.EdValor, QStringLiteral("80"), Entry::Typed);
            enterText(form.EdVencimento, QStringLiteral("01012030"), Entry::Typed);
            // Comes after the amount and the date, so in the rows for VALOR and VENCIMENTO it
            // replaces the good value just entered.
            enterText(edit, value, how);
            // Taken before the save key, to compare with what the box shows after a refusal.
            const QString shown = edit->displayText();
            QTest::keyClick(edit, Qt::Key_F6);
            if (refusal.isEmpty()) {
                // F6 has saved and closed the window; if it is still open, the messages collected
                // so far explain why.
                [&] { QVERIFY2(!form.isVisible(), qPrintable(dialogs.texts().join(u'|'))); }();
                return form.result() == QDialog::Accepted;
            }
            // Exactly one message, the window still open, the new record still in insert state and
            // the typed text untouched, so the user can correct it.
            [&] {
                QCOMPARE(dialogs.texts(), QStringList{refusal});
                QVERIFY(form.isVisible());
                QCOMPARE(f.dm.QCheques->state(), data::DatasetState::Insert);
                QCOMPARE(edit->displayText(), shown);
            }();
            // Closes the window as a cancel would, and the false below tells the command that no
            // cheque was made.
            form.reject();
            return false;
        };
        ChequeCommands(f.dm, windows).EmiteCheque();
        // No WHERE is needed: the seed has no cheques, so the one just saved is the only row. The
        // box name doubles as the column name.
        const QVariant saved =
            f.inModule(QStringLiteral("SELECT %1 FROM CHEQUES").arg(box));
        if (refusal.isEmpty())
            compareStored(saved, stored);
        else
            QCOMPARE(f.inModule(QStringLiteral("SELECT COUNT(*) FROM CHEQUES")).toInt(), 0);
    }, false);
    // Checked outside the closing, so it is reached even when the callback was never called.
    QVERIFY(edited);
}

void TestBadInputFinance::installmentCells_data()
{
    addOutcomeColumns();

    // The two text columns have different limits, 20 and 50, and the row names start with them.
    const QString doc = QStringLiteral("DOCUMENTO");
    const QString obs = QStringLiteral("OBSPARCELA");
    const auto text = [](const QString &s) { return QVariant(s); };
    // The twenty-first letter is ignored, as in the cheque's boxes.
    QTest::newRow("20: one too many, typed") << doc << letters(21) << Entry::Typed
                                             << text(letters(20)) << QString();
    QTest::newRow("20: 10 000 too many, pasted") << doc << letters(10020) << Entry::Pasted
                                                 << text(letters(20)) << QString();
    QTest::newRow("20: pair at the edge, pasted") << doc << hostile::pairAtTheEdge(20)
                                                  << Entry::Pasted << text(letters(19))
                                                  << QString();
    QTest::newRow("50: one too many, typed") << obs << letters(51) << Entry::Typed
                                             << text(letters(50)) << QString();
    // The pasted text comes out as one clean line; the line breaks and control characters do not
    // reach the record.
    QTest::newRow("50: line breaks and control characters, pasted")
        << obs << hostile::controlCharacters() << Entry::Pasted
        << text(QString::fromUtf8("Maria José da Silva")) << QString();
    // Stored exactly as entered, so characters beyond Latin-1 survive the whole way to the column.
    QTest::newRow("50: outside Latin-1 and the BMP") << obs << hostile::outsideLatin1()
                                                     << Entry::Typed
                                                     << text(hostile::outsideLatin1())
                                                     << QString();
    QTest::newRow("50: SQL words") << obs << hostile::kDropTable << Entry::Typed
                                   << text(hostile::kDropTable) << QString();

    // The value cell: an amount box that takes negatives (a credit).
    const QString valor = QStringLiteral("VALORPARCELA");
    // A paste is read as a whole, so the point counts as the thousands separator and the result is
    // 1234.56.
    QTest::newRow("amount: 1.234,56, pasted") << valor << QStringLiteral("1.234,56")
                                              << Entry::Pasted << QVariant(1234.56) << QString();
    QTest::newRow("amount: -5, typed") << valor << QStringLiteral("-5") << Entry::Typed
                                       << QVariant(-5.0) << QString();
    // Typed key by key, the point becomes the decimal comma and the second comma is ignored: 1 , 2
    // 3 4 5 6. That reads as 1,23456 with five decimals, so the amount is refused and not silently
    // changed.
    QTest::newRow("amount: 1.234,56, typed") << valor << QStringLiteral("1.234,56")
                                             << Entry::Typed << QVariant()
                                             << QStringLiteral("Valor: Valor inválido: "
                                                               "1,23456 (no máximo 2 casas "
                                                               "decimais)");
    // The exponent form is not accepted as an amount, although a number parser would read it.
    QTest::newRow("amount: 1e9, pasted") << valor << QStringLiteral("1e9") << Entry::Pasted
                                         << QVariant()
                                         << QStringLiteral("Valor: Valor inválido: 1e9");
    // An empty cell is accepted at first. The refusal comes when the row is posted, and its
    // opening "O campo" is what installmentCells uses to tell this case apart.
    QTest::newRow("amount: erased") << valor << QString() << Entry::Typed << QVariant()
                                    << QStringLiteral("O campo VALORPARCELA é obrigatório");

    const QString venc = QStringLiteral("VENCIMENTO");
    QTest::newRow("date: typed") << venc << QStringLiteral("01022030") << Entry::Typed
                                 << QVariant(QDate(2030, 2, 1)) << QString();
    // The wording differs from the cheque window's: here the message names the field and the
    // format to use.
    QTest::newRow("date: 31/02/2026") << venc << QStringLiteral("31022026") << Entry::Typed
                                      << QVariant()
                                      << QStringLiteral("\"31/02/2026\" não é uma data válida "
                                                        "para o campo VENCIMENTO (use "
                                                        "dia/mês/ano)");
    QTest::newRow("date: erased") << venc << QString() << Entry::Typed << QVariant()
                                  << QStringLiteral("O campo VENCIMENTO é obrigatório");
    // Neither a stored value nor a refusal is given, which installmentCells takes to mean that the
    // cell keeps what it had.
    QTest::newRow("date: abc, typed, changes nothing") << venc << QStringLiteral("abc")
                                                       << Entry::Typed << QVariant()
                                                       << QString();
}

// Edits one cell of the first installment and then follows one of three paths: refused on leaving
// the row, accepted, or refused on leaving the cell.
void TestBadInputFinance::installmentCells()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    QFETCH(QString, refusal);
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    f.close([&] {
        f.choosePlan(2);
        // The list needs rows to edit, so the installments of plan 2 are generated first.
        QCOMPARE(BillingPayment(f.dm).GeraParcelas(money::Currency()),
                 BillingPayment::Installments::Generated);
        data::Dataset &rows = *f.dm.QParcelas;
        rows.first();
        // Kept for the rows where the cell must end up unchanged.
        const QVariant before = rows[box].value();
        TFParcelasMov list(f.dm);
        showActive(&list);
        // The position of a column in the grid is looked up by its field name, so the test does
        // not depend on the order of the columns. The field has to be among them for the loop to
        // end.
        const QVector<data::GridColumn> columns = list.Grid->columns();
        int shownColumn = 0;
        while (columns.at(shownColumn).fieldName != box)
            ++shownColumn;
        list.Grid->setCurrentIndex(list.Grid->model()->index(0, shownColumn));
        // F2 opens the cell's editor, which takes the focus; that is how the test gets hold of it.
        QTest::keyClick(list.Grid, Qt::Key_F2);
        auto *cell = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(cell);
        enterText(cell, value, how);
        const QString shown = cell->displayText();
        QTest::keyClick(cell, Qt::Key_Return);
        // A value the row needs is missed only when the row is left.
        const bool onLeaving = refusal.startsWith(QLatin1String("O campo"));
        // The emptied value has already gone into the record. Moving down tries to post the row,
        // which fails, so the cursor stays on row 1 with the field null and the row still in edit.
        // Escape then gives the edit up.
        if (onLeaving) {
            QTest::keyClick(list.Grid, Qt::Key_Down);
            QCOMPARE(dialogs.texts(), QStringList{refusal});
            QVERIFY(rows.isEditing());
            QCOMPARE(rows.recNo(), 1);
            QVERIFY(rows[box].isNull());
            QTest::keyClick(list.Grid, Qt::Key_Escape);
            return;
        }
        if (refusal.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList());
            // Return may leave the row in edit, so what is pending is committed and posted before
            // the database is read.
            QVERIFY(list.Grid->commit());
            if (rows.isEditing())
                rows.post();
            // Reads the row back by its key from the table and not from the dataset, so the
            // comparison is with what was written.
            compareStored(f.inModule(QStringLiteral("SELECT %1 FROM PARCELASCONTAS WHERE "
                                                    "CODPARCELA = :CODPARCELA").arg(box),
                                     {{QStringLiteral("CODPARCELA"),
                                       rows[QStringLiteral("CODPARCELA")].value()}}),
                          stored.isNull() ? before : stored);
            return;
        }
        // Polls, because the message may appear only after the key press has been handled.
        QTRY_COMPARE(dialogs.texts(), QStringList{refusal});
        // The cell opens again with what was typed; the row keeps its value.
        QLineEdit *again = nullptr;
        // The editor is a new widget by now, so it is looked up again until it has the focus.
        QTRY_VERIFY((again = qobject_cast<QLineEdit *>(QApplication::focusWidget())));
        QCOMPARE(again->displayText(), shown);
        QCOMPARE(rows.recNo(), 1);
        compareStored(rows[box].value(), before);
        // The first Escape goes to the cell's editor and the second to the grid, which leaves
        // nothing in edit.
        QTest::keyClick(again, Qt::Key_Escape);
        QTest::keyClick(list.Grid, Qt::Key_Escape);
    }, false);
}

void TestBadInputFinance::cashAndDiscount_data()
{
    addOutcomeColumns();

    // Cash is never more than the order's 200,00.
    const QString cash = QStringLiteral("cash");
    QTest::newRow("cash: 50,5") << cash << QStringLiteral("50,5") << Entry::Typed
                                << QVariant(50.5) << QString();
    // The amount itself is valid and is not refused, but what is stored is limited to the 200,00
    // of the order.
    QTest::newRow("cash: the largest, pasted") << cash << QStringLiteral("999.999.999.999,99")
                                               << Entry::Pasted << QVariant(200.0) << QString();
    QTest::newRow("cash: 1.234,56, typed") << cash << QStringLiteral("1.234,56") << Entry::Typed
                                           << QVariant()
                                           << QStringLiteral("Valor inválido: 1,23456 (no "
                                                             "máximo 2 casas decimais)");
    QTest::newRow("cash: -5, pasted") << cash << QStringLiteral("-5") << Entry::Pasted
                                      << QVariant()
                                      << QStringLiteral("Valor inválido: -5 (o valor não pode "
                                                        "ser negativo)");
    QTest::newRow("cash: abc, pasted") << cash << QStringLiteral("abc") << Entry::Pasted
                                       << QVariant() << QStringLiteral("Valor inválido: abc");
    // The message shortens the text to its first 26 and last 13 characters with an ellipsis
    // between, 40 in all, and gives the full length of 10.000.
    QTest::newRow("cash: 10 000 digits, pasted")
        << cash << QString(10000, QLatin1Char('1')) << Entry::Pasted << QVariant()
        << QString::fromUtf8("Valor inválido: %1…%2 (10.000 caracteres)")
               .arg(QString(26, QLatin1Char('1')), QString(13, QLatin1Char('1')));
    // Clicked, the installment button is no key: the cash box is judged all the same.
    QTest::newRow("cash: abc, pasted, then the installments clicked")
        << QStringLiteral("cash, then installments") << QStringLiteral("abc") << Entry::Pasted
        << QVariant() << QStringLiteral("Valor inválido: abc");

    const QString discount = QStringLiteral("discount");
    // Stored as the amount 10 and not as a percentage, because the test sets the discount type to
    // "$" first.
    QTest::newRow("discount: 10") << discount << QStringLiteral("10") << Entry::Typed
                                  << QVariant(10.0) << QString();
    QTest::newRow("discount: -5, pasted") << discount << QStringLiteral("-5") << Entry::Pasted
                                          << QVariant()
                                          << QStringLiteral("Valor inválido: -5 (o valor não "
                                                            "pode ser negativo)");
    QTest::newRow("discount: 1e9, pasted") << discount << QStringLiteral("1e9") << Entry::Pasted
                                           << QVariant() << QStringLiteral("Valor inválido: 1e9");
}

// Enters the value in the cash or the discount box and leaves it with Return or, in one row, by
// clicking the installment button. After a refusal the focus must be back in the box.
void TestBadInputFinance::cashAndDiscount()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    QFETCH(QString, refusal);
    ScriptedDialogs dialogs;
    BillingFixture f;
    f.newOrder(200);
    f.close([&] {
        f.choosePlan(2);
        TFFinalizaOs form(f.dm);
        showActive(&form);
        // Also true for the row "cash, then installments", whose ending is tested separately to
        // choose the click.
        const bool isCash = box.startsWith(QLatin1String("cash"));
        // A discount of an amount: without its type it would be refused as such.
        f.dm.QDadosMov->edit();
        (*f.dm.QDadosMov)[QStringLiteral("TIPODESCONTO")].setValue(QStringLiteral("$"));
        ui::AmountEdit *amount = isCash ? form.EdDinheiro : form.EdDesconto;
        enterText(amount, value, how);
        const QString shown = amount->text();
        // Part paid in cash brings the installment list up.
        ModalDriver list([](QWidget *modal) { modal->close(); }, 2000);
        // The click goes to the button with no key sent to the box, so the check has to be started
        // by the button as well.
        if (box.endsWith(QLatin1String("installments")))
            form.BtnParcelas->click();
        else
            QTest::keyClick(amount, Qt::Key_Return);
        // Each table holds a single row during this closing, so no WHERE is needed.
        const QString read = isCash ? QStringLiteral("SELECT VALOR FROM DINHEIRO")
                                    : QStringLiteral("SELECT DESCONTO FROM DADOSMOVIMENTO");
        if (refusal.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList());
            compareStored(f.inModule(read), stored);
            return;
        }
        QCOMPARE(dialogs.texts(), QStringList{refusal});
        QVERIFY(form.isVisible());
        QCOMPARE(amount->text(), shown);
        QVERIFY(amount->hasFocus());
        // A refused value leaves either no value at all or a zero, depending on whether the record
        // already had one.
        QVERIFY(f.inModule(read).isNull() || f.inModule(read).toDouble() == 0);
        // The one row left is the seed's installment of account 900, so the refused value led to
        // no installments being generated.
        QCOMPARE(f.inModule(QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS")).toInt(), 1);
    }, false);
}

// The windows are real widgets, so this main creates a QApplication, unlike the guiless one of the
// database tests.
QTEST_MAIN(TestBadInputFinance)
#include "tst_badinput_finance.moc"
