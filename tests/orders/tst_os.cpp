/*
 * Drives the order editor TFOs with key presses and compares the result in its widgets, in the
 * fixture's datasets and in the database. Each test builds its own OrdersFixture, opens a new or
 * an existing order in it and only then constructs the editor on the fixture's dm and aux. Modal
 * windows are handled by a ModalDriver set up before the key that opens them, because that key
 * press returns only after the window has closed. Questions and messages go to the fixture's
 * scripted dialogs, where the tests read them back. inEditor() shows work not yet saved,
 * committed() what a save has left.
 */
#include "orders/OrderHeader.h"
#include "orders/OrderLines.h"
#include "orders/UItenOs.h"
#include "orders/UMoOs.h"
#include "orders/UOs.h"

#include "support/ModalDriver.h"
#include "support/OrderSteps.h"
#include "support/OrdersFixture.h"
#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupCombo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Kind = ScriptedDialogs::Kind;

/// Puts the lines grid on the row of the line with this key.
void selectLine(TFOs &editor, OrdersFixture &f, int codItem)
{
    // The list knows a line as CODITEMOS, while the part table calls the same key CODITENSOS. A
    // failed QVERIFY returns from this helper only, so the calling test carries on with its next
    // statement.
    QVERIFY(f.dm.QSpitensOs->locate(QStringLiteral("CODITEMOS"), codItem));
    editor.gridItens()->setFocus();
}

// Counts committed rows, so lines that exist only in the editor's unsaved work are not included.
// The table name is put in with arg() because SQL cannot bind an identifier; the order code is
// bound as a parameter.
int count(OrdersFixture &f, const QString &table, int codOs)
{
    return f.committed(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODOS = :CODOS").arg(table),
                       {{QStringLiteral("CODOS"), codOs}})
        .toInt();
}

} // namespace

class TestOs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeOrder();
    void customerWithoutOpenOrdersGetsNoNotice();
    void stockPostedOnceAndPartLinesLocked();
    void refusalJudgedOnTheSelectedLine();
    void cancelLeavesNoTrace();
    void serialNumberFromTheHeader();
    void refusedSaveKeepsWhatWasTypedAndRetries();
    void descriptionStartsWithSolution();
    void noCalculatorIsSaid();
    void screenshots();

private:
    // Lives as long as the test object, since the environment set in initTestCase() goes on naming
    // its path until the last test has run.
    QTemporaryDir m_dir;
};

// QtTest runs this once before the first test, so both variables are in place before a fixture or
// an editor exists.
void TestOs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

// Enters an order through the shared steps, saves it with F6 and has the stored rows checked.
// Focus is checked before typing, because the steps start from the opening date.
void TestOs::wholeOrder()
{
    OrdersFixture f;
    f.openForNew();
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    OrderHeader *header = editor.header();
    QCOMPARE(QApplication::focusWidget(), header->edDataAbertura);
    // Read while the editor is open, as the code is needed to find the order after the editor has
    // closed.
    const int code = (*f.dm.QOs)[QStringLiteral("CODOS")].asInteger();
    QCOMPARE(code, 45);

    typeWholeOrder(editor, f);
    // A failed check inside typeWholeOrder() leaves only that function. Without this return, F6
    // would save a half-typed order and bury the first failure under later ones.
    if (QTest::currentTestFailed())
        return;

    QTest::keyClick(editor.gridTecnicos(), Qt::Key_F6);
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    checkWholeOrderSaved(f, code);
    QCOMPARE(f.dialogs.texts(Kind::Error), QStringList());
}

// Counts notice windows during the whole customer search instead of looking for one afterwards, so
// a notice that opened and closed again would still be noticed.
void TestOs::customerWithoutOpenOrdersGetsNoNotice()
{
    OrdersFixture f;
    f.openForNew();
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    // The notice would come before the customer search returns.
    WindowsShown notices("TFMostraOSClienteAberta");
    {
        // Must exist before F3 is pressed: the search is modal, and nothing after the key click
        // runs until the driver has dealt with it.
        ModalDriver lookup(chooseCustomer(QStringLiteral("zeta")));
        QTest::keyClick(editor.header()->edDataAbertura, Qt::Key_F3);
        QVERIFY(lookup.ran());
    }
    QCOMPARE(notices.count(), 0);
    QCOMPARE(editor.header()->edCliente->text(), QStringLiteral("Zeta Silva"));
    QCOMPARE((*f.dm.QOs)[QStringLiteral("CODCLIENTE")].asInteger(), 2000000001);
}

// Posts the stock of order 20, then tries to change or delete the posted part, and finally changes
// the labour and deletes the expense, which stay open to editing.
void TestOs::stockPostedOnceAndPartLinesLocked()
{
    OrdersFixture f;
    f.openExisting(20);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    const auto stock = [&f] {
        // The posting is not saved yet, so the quantity is read through inEditor().
        return f.inEditor(QStringLiteral("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 101"))
            .toDouble();
    };
    editor.gridItens()->setFocus();
    // F9 is pressed twice on purpose. The first press takes one unit, 10 to 9, and writes one
    // MOVESTOQUE row; a second posting would leave 8 and two rows.
    QTest::keyClick(editor.gridItens(), Qt::Key_F9);
    QTest::keyClick(editor.gridItens(), Qt::Key_F9);
    QCOMPARE(stock(), 9.0);
    QCOMPARE(f.inEditor(QStringLiteral("SELECT COUNT(*) FROM MOVESTOQUE")).toInt(), 1);
    QCOMPARE(f.inEditor(QStringLiteral("SELECT BAIXADO FROM ITENSOS WHERE CODITENSOS = 201"))
                 .toString(),
             QStringLiteral("S"));

    {
        // Expected never to run. It is there to close a window that opens by mistake, which would
        // otherwise block the key click for good.
        ModalDriver none([](QWidget *modal) { modal->close(); }, 300);
        selectLine(editor, f, 201);
        QTest::keyClick(editor.gridItens(), Qt::Key_Return);
        QCOMPARE(f.dialogs.lastText(), OrderLines::takenFromStockMessage(false));
        QTest::keyClick(editor.gridItens(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.dialogs.lastText(), OrderLines::takenFromStockMessage(true));
        // The refusal has to come before the delete question, so no question may have been
        // recorded.
        QCOMPARE(f.dialogs.texts(Kind::Question), QStringList());
        QCOMPARE(f.inEditor(QStringLiteral("SELECT COUNT(*) FROM ITENSOS WHERE CODOS = 20"))
                     .toInt(),
                 2);
        // Waits longer than the 300 given to the driver, so that a window opening late is still
        // caught before ran() is read.
        QTest::qWait(350);
        QVERIFY(!none.ran());
    }

    // Labour can still be changed...
    selectLine(editor, f, 301);
    {
        // The checks sit in a lambda, so a failing one ends the lambda and not the test; ran()
        // below tells whether the window came up at all.
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFMoOs *>(modal);
            QVERIFY(form);
            QCOMPARE(form->cbMaoDeObra()->currentText(), QStringLiteral("Troca de tela"));
            form->edValor()->setFocus();
            // With the old value selected, the typed 160 replaces it instead of being added to its
            // digits.
            form->edValor()->selectAll();
            QTest::keyClicks(form->edValor(), QStringLiteral("160"));
            QTest::keyClick(form->edValor(), Qt::Key_Return);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_Return);
        QVERIFY2(driver.ran(), qPrintable(f.dialogs.texts().join(QLatin1Char('|'))));
    }
    QCOMPARE(f.inEditor(QStringLiteral("SELECT VALOR FROM MOOS WHERE CODMOOS = 301")).toDouble(),
             160.0);
    // ...and an expense deleted, after the question.
    selectLine(editor, f, 401);
    // The answer is queued before the key, since the question is asked and answered while the key
    // press is being handled.
    f.dialogs.answerYes();
    QTest::keyClick(editor.gridItens(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(f.dialogs.texts(Kind::Question), QStringList{OrderLines::deleteQuestion()});
    QCOMPARE(f.inEditor(QStringLiteral("SELECT COUNT(*) FROM DESPESASOS WHERE CODOS = 20")).toInt(),
             0);
    // The totals and the commission followed both changes.
    QCOMPARE((*f.dm.QTotalOs)[QStringLiteral("TOTALGERAL")].asDouble(), 180.0 + 50 + 160);
    // 16 is 10 percent of the new labour value, 160. The grand total above is 180 + 50 + 160 =
    // 390, to which the deleted expense adds nothing.
    QCOMPARE(f.inEditor(QStringLiteral("SELECT TOTALCOMISSAO FROM TECNICOSOS WHERE CODTECNICOSOS "
                                       "= 501"))
                 .toDouble(),
             16.0);
}

// The list and the part table each keep their own current row. The test sets them to different
// lines, once each way, so a command that judged by the part table's row would give the wrong
// answer both times.
void TestOs::refusalJudgedOnTheSelectedLine()
{
    OrdersFixture f;
    f.openExisting(20);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    // The part table's cursor on the line not yet taken, the list on the one taken.
    QVERIFY(f.dm.QItensOs->locate(QStringLiteral("CODITENSOS"), 201));
    selectLine(editor, f, 202);
    QTest::keyClick(editor.gridItens(), Qt::Key_Return);
    QCOMPARE(f.dialogs.lastText(), OrderLines::takenFromStockMessage(false));

    // The other way round the line not yet taken opens, showing its product.
    QVERIFY(f.dm.QItensOs->locate(QStringLiteral("CODITENSOS"), 202));
    selectLine(editor, f, 201);
    ModalDriver driver(closing([](QWidget *modal) {
        auto form = qobject_cast<TFItenOs *>(modal);
        QVERIFY(form);
        QCOMPARE(form->lbDescricao()->text(), QStringLiteral("Memória 8GB"));
        QCOMPARE(form->edQtd()->value(), 1.0);
    }));
    QTest::keyClick(editor.gridItens(), Qt::Key_Return);
    QVERIFY(driver.ran());
}

// Adds labour, a part and a description to a new order, then cancels and expects every table of
// the order to be empty for its code.
void TestOs::cancelLeavesNoTrace()
{
    OrdersFixture f;
    f.openForNew();
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    // Has to be read now: after the cancel QOs holds no record to read it from.
    const int code = (*f.dm.QOs)[QStringLiteral("CODOS")].asInteger();
    editor.gridItens()->setFocus();
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFMoOs *>(modal);
            QVERIFY(form);
            chooseInCombo(form->cbMaoDeObra(), QStringLiteral("Diagnóstico"));
            QTest::keyClick(form->cbMaoDeObra(), Qt::Key_F6);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_M);
        QVERIFY(driver.ran());
    }
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFItenOs *>(modal);
            QVERIFY(form);
            // The product is entered by its long code; Return looks it up before the quantity is
            // typed.
            QTest::keyClicks(form->edCodigo(), QStringLiteral("7891000001027"));
            QTest::keyClick(form->edCodigo(), Qt::Key_Return);
            QTest::keyClicks(form->edQtd(), QStringLiteral("3"));
            QTest::keyClick(form->edQtd(), Qt::Key_Return);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_Insert);
        QVERIFY(driver.ran());
    }
    editor.memoDescricao()->setFocus();
    QTest::keyClicks(editor.memoDescricao(), QStringLiteral(" nada"));
    // Moves the focus out of the memo, so the cancel meets a description whose typing is finished.
    editor.gridTecnicos()->setFocus();
    // Shows that the labour line really was written in the editor's transaction. Without this the
    // zero counts at the end would also hold if nothing had been added.
    QCOMPARE(f.inEditor(QStringLiteral("SELECT COUNT(*) FROM MOOS WHERE CODOS = :CODOS"),
                        {{QStringLiteral("CODOS"), code}})
                 .toInt(),
             1);

    // No first: the editor stays.
    QTest::keyClick(editor.gridItens(), Qt::Key_F7);
    QVERIFY(editor.isVisible());
    // No answer was queued for the first question and the editor stayed, so an unanswered question
    // counts as No; the second one needs an explicit Yes.
    f.dialogs.answerYes();
    QTest::keyClick(editor.gridItens(), Qt::Key_F7);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f.dialogs.texts(Kind::Question),
             (QStringList{TFOs::cancelQuestion(), TFOs::cancelQuestion()}));
    // Covers the header and the description as well as the lines, since either could be left
    // behind on its own.
    for (const QString &table : {QStringLiteral("OS"), QStringLiteral("ITENSOS"),
                                 QStringLiteral("MOOS"), QStringLiteral("DESPESASOS"),
                                 QStringLiteral("TECNICOSOS"), QStringLiteral("DESCRICAOOS")})
        QCOMPARE(count(f, table, code), 0);
    QCOMPARE(f.dm.QOs->recordCount(), 0);
}

// Chooses equipment, brand and model before the button is clicked, and checks only the text in the
// box; nothing is saved.
void TestOs::serialNumberFromTheHeader()
{
    OrdersFixture f;
    f.openForNew();
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    chooseInCombo(editor.header()->cbEquipamento, QStringLiteral("Notebook"));
    chooseInCombo(editor.header()->cbMarca, QStringLiteral("Tecnobras"));
    chooseInCombo(editor.header()->cbModelo, QStringLiteral("VX 15"));
    editor.header()->btnGerarNrSerie->click();
    QCOMPARE(editor.header()->edNrSerie->text(), QStringLiteral("00012345"));
}

// Makes a save fail on a locked row, checks that the typing survives in both the widget and the
// dataset, then frees the row and saves again from the same editor.
void TestOs::refusedSaveKeepsWhatWasTypedAndRetries()
{
    OrdersFixture f;
    f.openExisting(10);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    QLineEdit *requester = editor.header()->edSolicitante;
    requester->setFocus();
    requester->selectAll();
    QTest::keyClicks(requester, QStringLiteral("Joana"));

    // Another desk holds the order's row with an update not yet committed.
    auto other = f.db.connectAgain();
    // The transaction runs on the second connection, so it is declared after it and destroyed
    // before it.
    auto desk = std::make_unique<fb::Transaction>(*other);
    desk->start();
    // Left uncommitted, the update keeps row 10 locked; Firebird then refuses the editor's own
    // update of that row.
    fb::execute(*desk, QStringLiteral("UPDATE OS SET HORAINICIO = '11:00' WHERE CODOS = 10"));

    QTest::keyClick(requester, Qt::Key_F6);
    QVERIFY(editor.isVisible());
    const QStringList errors = f.dialogs.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("concurrent update")),
             qPrintable(errors.first()));
    QCOMPARE(requester->text(), QStringLiteral("Joana"));
    QCOMPARE((*f.dm.QOs)[QStringLiteral("SOLICITANTE")].asString(), QStringLiteral("Joana"));

    // Frees the row for the retry. Firebird would still refuse it in a snapshot transaction
    // started before this commit, so the second F6 also shows that the editor does not stay in
    // one.
    desk->commit();
    QTest::keyClick(requester, Qt::Key_F6);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f.committed(QStringLiteral("SELECT SOLICITANTE FROM OS WHERE CODOS = 10")).toString(),
             QStringLiteral("Joana"));
}

void TestOs::descriptionStartsWithSolution()
{
    OrdersFixture f;
    f.openForNew();
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    editor.memoDescricao()->setFocus();
    // Retries while events are processed, as the text need not be there the moment the focus is
    // set.
    QTRY_COMPARE(editor.memoDescricao()->toPlainText(), QStringLiteral("SOLUCAO:"));
    // "SOLUCAO:" has 8 characters, so position 8 is its end and the typing that follows is
    // appended.
    QCOMPARE(editor.memoDescricao()->textCursor().position(), 8);
    QTest::keyClicks(editor.memoDescricao(), QStringLiteral(" limpeza"));
    QTest::keyClick(editor.memoDescricao(), Qt::Key_F6);
    QVERIFY(!editor.isVisible());
    QCOMPARE(f.committed(QStringLiteral("SELECT CAST(DESCRICAO AS VARCHAR(100)) FROM DESCRICAOOS "
                                        "WHERE CODOS = 45"))
                 .toString(),
             QStringLiteral("SOLUCAO: limpeza"));
}

// Points PATH at the temporary directory, where no calculator can be found, and expects F12 to say
// so.
void TestOs::noCalculatorIsSaid()
{
    OrdersFixture f;
    f.openExisting(10);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_dir.path().toLocal8Bit());
    QTest::keyClick(editor.header()->edSolicitante, Qt::Key_F12);
    // Restored before the check, because a failing QCOMPARE returns at once and would leave the
    // changed PATH to the tests after this one.
    qputenv("PATH", path);
    QCOMPARE(f.dialogs.texts(Kind::Message), QStringList{TFOs::noCalculator()});
}

void TestOs::screenshots()
{
    OrdersFixture f;
    f.openExisting(20);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    editor.gridItens()->setFocus();
    QVERIFY(editor.btnFaturar()->isVisible());
    QVERIFY(!saveScreenshot(&editor, QStringLiteral("orders_editor")).isEmpty());

    // The name is captured by value, since the returned action runs only when the window opens,
    // after this call has ended.
    const auto shoot = [](const QString &name) {
        return closing([name](QWidget *modal) {
            // Waits until the window is exposed; before that there may be nothing painted to
            // capture.
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            QVERIFY(!saveScreenshot(modal, name).isEmpty());
        });
    };
    selectLine(editor, f, 201);
    {
        ModalDriver driver(shoot(QStringLiteral("orders_line_part")));
        QTest::keyClick(editor.gridItens(), Qt::Key_Return);
        QVERIFY(driver.ran());
    }
    selectLine(editor, f, 301);
    {
        ModalDriver driver(shoot(QStringLiteral("orders_line_labour")));
        QTest::keyClick(editor.gridItens(), Qt::Key_Return);
        QVERIFY(driver.ran());
    }
    selectLine(editor, f, 401);
    {
        ModalDriver driver(shoot(QStringLiteral("orders_line_expense")));
        QTest::keyClick(editor.gridItens(), Qt::Key_Return);
        QVERIFY(driver.ran());
    }
}

// Creates a QApplication, which the widgets need; the guiless main would not do here.
QTEST_MAIN(TestOs)
#include "tst_os.moc"
