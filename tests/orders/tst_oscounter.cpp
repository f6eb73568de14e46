/*
 * Exercises the order editor in the situations of a working desk: orders billed before or during
 * editing, closing with payment, entering parts, typing in grid cells and using shortcut keys.
 * OpenOrder prepares the database, opens the order and shows the editor; the tests then press keys
 * and compare the messages, the focus and the stored rows. Modal windows are served by a
 * ModalDriver created before the key that opens them. Answers to questions are queued beforehand
 * and used in the order the questions are asked.
 */
#include "orders/OrderHeader.h"
#include "orders/UItenOs.h"
#include "orders/UOs.h"

#include "support/ModalDriver.h"
#include "support/OrdersFixture.h"
#include "support/WidgetSteps.h"

#include "catalogs/UCondicao.h"
#include "catalogs/UMarcas.h"
#include "data/DeskConflicts.h"
#include "data/OrderClosing.h"
#include "finance/UFinalizaOs.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/DbTimeEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

namespace {

using Kind = ScriptedDialogs::Kind;

/// The editor shown on an order as the browser's "Alterar" leaves it.
struct OpenOrder
{
    /// \a before runs on the database first (as another desk's committed work).
    explicit OpenOrder(int codOs, const QString &before = QString())
    {
        // Has to run before the order is opened, so that the editor loads the changed row and not
        // the one it replaced.
        if (!before.isEmpty())
            f.db.run(before);
        f.openExisting(codOs);
        editor = std::make_unique<TFOs>(f.dm, *f.aux);
        showActive(editor.get());
    }

    // The statement must name the order as :CODOS, the one parameter bound here.
    QVariant committed(const QString &sql, int codOs)
    {
        return f.committed(sql, {{QStringLiteral("CODOS"), codOs}});
    }

    // Declared before the editor, and so destroyed after it: the editor works on the fixture's dm
    // and aux to the end.
    OrdersFixture f;
    std::unique_ptr<TFOs> editor;
};

/// The lines of an order as another desk reads them.
QString linesOf(OpenOrder &o, int codOs)
{
    // Packs the counts of parts, labour and expenses and the order's total into one string, so a
    // single comparison covers them all. Two parts, one labour line, one expense and no total give
    // "2/1/1/0". The COALESCE matters, as a null total would turn the whole concatenation into
    // null.
    return o.committed(QStringLiteral("SELECT (SELECT COUNT(*) FROM ITENSOS WHERE CODOS = "
                                      ":CODOS) || '/' || (SELECT COUNT(*) FROM MOOS WHERE CODOS "
                                      "= :CODOS) || '/' || (SELECT COUNT(*) FROM DESPESASOS "
                                      "WHERE CODOS = :CODOS) || '/' || COALESCE(TOTAL, 0) FROM "
                                      "OS WHERE CODOS = :CODOS"),
                       codOs)
        .toString();
}

/// Tries every line command of the editor; none may open a line window.
void tryEveryLineCommand(TFOs *editor, OrdersFixture &f)
{
    // Starts counting before the first key, so a line window that opens and closes again is still
    // counted.
    WindowsShown lineWindows("OrderLineForm");
    editor->gridItens()->setFocus();
    QTest::keyClick(editor->gridItens(), Qt::Key_Insert);
    QTest::keyClick(editor->gridItens(), Qt::Key_M);
    QTest::keyClick(editor->gridItens(), Qt::Key_D);
    // Return and Ctrl+Delete need a line to act on. An order with lines therefore gets five
    // commands and one without gets three, and the callers' expected message counts depend on
    // this.
    if (!f.dm.QSpitensOs->isEmpty()) {
        editor->gridItens()->setCurrentIndex(editor->gridItens()->model()->index(0, 1));
        QTest::keyClick(editor->gridItens(), Qt::Key_Return);
        // Queues a Yes in case the delete question is asked, so that a missing refusal would
        // really delete the line and show up in the stored rows.
        f.dialogs.answerYes();
        QTest::keyClick(editor->gridItens(), Qt::Key_Delete, Qt::ControlModifier);
    }
    QCOMPARE(lineWindows.count(), 0);
}

} // namespace

/// The order editor at the counter: a billed order keeps its lines, the
/// closing takes its time and offers the stock, the part window keeps the
/// typing where it belongs, amounts are typed over, and the picker keys open
/// empty entries while copy and paste go on working.
class TestOsCounter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void billedOrderKeepsItsLines();
    void billedAtAnotherDeskMeanwhile();
    void closingTakesItsTimeAndOffersTheStock_data();
    void closingTakesItsTimeAndOffersTheStock();
    void partWindowKeepsTheTyping();
    void amountCellsAreTypedOver();
    void pickerKeysAndTheClipboard();
    void tabFollowsTheHeaderRows();

private:
    // Kept for the whole run, because the environment variables go on pointing at its path.
    QTemporaryDir m_dir;
};

// Runs once before the tests, so the variables are set before the first OpenOrder is built.
void TestOsCounter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

// Opens an order already billed, expects every line command to be refused with the same text, then
// checks that a header correction is still saved without touching the lines.
void TestOsCounter::billedOrderKeepsItsLines()
{
    // Order 20 billed and saved, then opened again for a correction.
    OpenOrder o(20, QStringLiteral("UPDATE OS SET FINALIZADA = 'S' WHERE CODOS = 20;"));
    OrdersFixture &f = o.f;
    const QString before = linesOf(o, 20);

    tryEveryLineCommand(o.editor.get(), f);
    const QString refusal = QString::fromUtf8("A O.S. 20 está faturada: para mudar os produtos, "
                                              "a mão de obra ou as despesas, reabra-a antes (F5 "
                                              "na lista de O.S.).");
    // Order 20 has lines, so all five commands are tried and each must give exactly one refusal.
    QCOMPARE(f.dialogs.texts(Kind::Information), QStringList(5, refusal));

    // Header and description are still corrected and saved.
    QLineEdit *requester = o.editor->header()->edSolicitante;
    requester->setFocus();
    requester->selectAll();
    QTest::keyClicks(requester, QStringLiteral("Jose Carlos"));
    pressKey(o.editor.get(), Qt::Key_F6);
    QVERIFY(!o.editor->isVisible());
    QCOMPARE(o.committed(QStringLiteral("SELECT SOLICITANTE || '/' || FINALIZADA FROM OS "
                                        "WHERE CODOS = :CODOS"), 20).toString(),
             QStringLiteral("Jose Carlos/S"));
    // Compared after the save, so it covers both the refused commands and whatever F6 wrote, the
    // total included.
    QCOMPARE(linesOf(o, 20), before);
}

// Here the order is still open when the editor loads it and is billed only afterwards, so the
// editor's own copy says nothing of it. The commands and the save have to find it out from the
// database.
void TestOsCounter::billedAtAnotherDeskMeanwhile()
{
    OpenOrder o(10);
    OrdersFixture &f = o.f;
    QLineEdit *requester = o.editor->header()->edSolicitante;
    requester->setFocus();
    requester->selectAll();
    QTest::keyClicks(requester, QStringLiteral("Joana"));

    // Runs after the typing, so the editor holds an unsaved change when the order is billed behind
    // it.
    f.db.run(QStringLiteral("UPDATE OS SET FINALIZADA = 'S', CODCONDICAO = 2 "
                            "WHERE CODOS = 10;"));
    tryEveryLineCommand(o.editor.get(), f);
    pressKey(o.editor.get(), Qt::Key_F6);
    // Four messages: Insert, M and D from the line commands, as order 10 has no lines for the
    // other two, and one more from the refused F6.
    QCOMPARE(f.dialogs.texts(Kind::Information), QStringList(4, orderClosedElsewhereText()));
    QVERIFY(o.editor->isVisible());
    QCOMPARE(requester->text(), QStringLiteral("Joana"));
    // The stored row keeps the old requester and the other desk's condition 2, which shows that
    // the refused save wrote nothing. "Joana" remains only in the box.
    QCOMPARE(o.committed(QStringLiteral("SELECT SOLICITANTE || '/' || FINALIZADA || '/' || "
                                        "CODCONDICAO FROM OS WHERE CODOS = :CODOS"), 10)
                 .toString(),
             QStringLiteral("Maria/S/2"));
    QCOMPARE(f.dialogs.texts(Kind::Error), QStringList());
}

void TestOsCounter::closingTakesItsTimeAndOffersTheStock_data()
{
    QTest::addColumn<bool>("writeOff");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<double>("stock");
    QTest::newRow("written off first") << true << QStringLiteral("S") << 9.0;
    QTest::newRow("left as it was") << false << QStringLiteral("N") << 10.0;
}

// Bills order 20 with F8, once for each answer to the stock question, and checks the questions,
// the closing date and time, the line's flag and the stock.
void TestOsCounter::closingTakesItsTimeAndOffersTheStock()
{
    QFETCH(bool, writeOff);
    QFETCH(QString, taken);
    QFETCH(double, stock);
    OpenOrder o(20);
    OrdersFixture &f = o.f;
    // One second of slack, so that a closing time stored without its fraction of a second does not
    // seem to lie before the start.
    const QTime before = QTime::currentTime().addSecs(-1);
    f.dialogs.answerYes();
    // The second answer belongs to the stock question. The closing confirmation comes first and
    // takes the Yes queued above.
    writeOff ? f.dialogs.answerYes() : f.dialogs.answerNo();
    ModalDriver billing(closing([](QWidget *modal) {
        auto *form = qobject_cast<TFFinalizaOs *>(modal);
        QVERIFY(form);
        // Typing waits until the billing window is active, so that the keys do not arrive before
        // it can handle them.
        QTRY_VERIFY(form->isActiveWindow());
        QTest::keyClicks(form->EdDinheiro, QStringLiteral("425"));
        pressKey(form, Qt::Key_F6);
    }));
    pressKey(o.editor.get(), Qt::Key_F8);
    QVERIFY(billing.ran());
    QVERIFY(!o.editor->isVisible());
    QCOMPARE(f.dialogs.texts(Kind::Question),
             (QStringList{OrderClosing::confirmationText(),
                          OrderClosing::writeOffQuestion({QString::fromUtf8("- Memória 8GB: "
                                                                            "1,000")})}));
    // Firebird turns a date into text as yyyy-mm-dd when it is concatenated, which is the form
    // Qt::ISODate gives.
    QCOMPARE(o.committed(QStringLiteral("SELECT FINALIZADA || '/' || DATAFECHAMENTO FROM OS "
                                        "WHERE CODOS = :CODOS"), 20).toString(),
             QStringLiteral("S/") + QDate::currentDate().toString(Qt::ISODate));
    const QTime closedAt =
        o.committed(QStringLiteral("SELECT HORAFECHAMENTO FROM OS WHERE CODOS = :CODOS"), 20)
            .toTime();
    QVERIFY2(closedAt >= before && closedAt <= QTime::currentTime(),
             qPrintable(closedAt.toString()));
    QCOMPARE(f.committed(QStringLiteral("SELECT BAIXADO FROM ITENSOS WHERE CODITENSOS = 201"))
                 .toString(),
             taken);
    QCOMPARE(f.committed(QStringLiteral("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 101"))
                 .toDouble(),
             stock);
}

void TestOsCounter::partWindowKeepsTheTyping()
{
    OpenOrder o(10, QStringLiteral("UPDATE PRODUTOS SET COMISSAO = 3.5 WHERE CODPRODUTO = 102;"));
    OrdersFixture &f = o.f;
    // The program's own message boxes, answered with the keys.
    ui::Dialogs::setInstance(nullptr);
    // Counted inside the nested action and compared at the end, which tells one message from
    // several.
    int boxes = 0;
    ModalDriver part(closing([&](QWidget *modal) {
        auto *form = qobject_cast<TFItenOs *>(modal);
        QVERIFY(form);
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), form->edCodigo());
        QTest::keyClicks(form->edCodigo(), QStringLiteral("999"));
        // Nested, as the message box opens on top of the part window while that window's own
        // driver is still running. It must exist before the Return that triggers the box.
        ModalDriver box(closing([&boxes](QWidget *next) {
            auto *message = qobject_cast<QMessageBox *>(next);
            QVERIFY(message);
            QTRY_VERIFY(message->isActiveWindow());
            ++boxes;
            QCOMPARE(message->text(), TFItenOs::productNotFound());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }));
        QTest::keyClick(form->edCodigo(), Qt::Key_Return);
        QVERIFY(box.ran());
        // The test platform gives the activation back only when asked.
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), form->edCodigo());
        QCOMPARE(form->lbDescricao()->text(), TFItenOs::noDescription());

        // Typed without clearing the box first: the rejected 999 has to give way to the new text,
        // or the search would be for "999CABO".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CABO"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->lbDescricao()->text(), QString::fromUtf8("Cabo de força"));
        QCOMPARE(QApplication::focusWidget(), form->edQtd());
        QCOMPARE(form->edComissao()->text(), QStringLiteral("3,50"));
        QTest::keyClicks(form->edQtd(), QStringLiteral("2"));
        pressKey(form, Qt::Key_F6);
    }));
    QTest::keyClick(o.editor->gridItens(), Qt::Key_Insert);
    QVERIFY(part.ran());
    // Puts the scripted dialogs back before the editor is used again, so that a message raised by
    // the save is recorded and not shown as a box waiting for a key.
    ui::Dialogs::setInstance(&f.dialogs);
    QCOMPARE(boxes, 1);
    pressKey(o.editor.get(), Qt::Key_F6);
    // Firebird writes a double as text with 15 decimals, hence 2.000000000000000 for the typed 2.
    // The query expects a single part line in the order.
    QCOMPARE(o.committed(QStringLiteral("SELECT CODPRODUTO || '/' || QTD || '/' || COMISSAO "
                                        "FROM ITENSOS WHERE CODOS = :CODOS"), 10).toString(),
             QStringLiteral("102/2.000000000000000/3.500000000000000"));
}

// Types into the technicians' commission cell twice, once with a value that is accepted and once
// with one that is refused, and reads the dataset after each.
void TestOsCounter::amountCellsAreTypedOver()
{
    OpenOrder o(20);
    OrdersFixture &f = o.f;
    ui::DbGrid *technicians = o.editor->gridTecnicos();
    technicians->setFocus();
    technicians->setCurrentIndex(technicians->model()->index(0, 1));
    QCOMPARE(technicians->model()->index(0, 1).data().toString(), QStringLiteral("10,00%"));
    // The first key opens the cell's editor and replaces the old content; appended to "10,00" it
    // would not give 8. Return then goes to the focused widget, which is that editor and no longer
    // the grid.
    QTest::keyClicks(technicians, QStringLiteral("8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE((*f.dm.QTecnicosOs)[QStringLiteral("COMISSAO")].asDouble(), 8.0);

    // Refused, the value is named as the list's heading names it.
    technicians->setFocus();
    technicians->setCurrentIndex(technicians->model()->index(0, 1));
    QTest::keyClick(technicians, Qt::Key_1);
    // Gives 1,234, one decimal more than the two allowed. The first digit went to the grid to open
    // the editor, so the rest goes to the widget that now has the focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(",234"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(f.dialogs.texts(Kind::Error),
             QStringList{QString::fromUtf8("Comissão: Valor inválido: 1,234 (no máximo 2 casas "
                                           "decimais)")});
    // Still the 8 from the first entry: the refused value must not reach the dataset.
    QCOMPARE((*f.dm.QTecnicosOs)[QStringLiteral("COMISSAO")].asDouble(), 8.0);
}

// Ctrl+A and Ctrl+C serve both as picker keys and as editing keys. The test checks which meaning
// wins, with and without selected text.
void TestOsCounter::pickerKeysAndTheClipboard()
{
    OpenOrder o(10);
    OrdersFixture &f = o.f;
    ui::DbEdit *serial = o.editor->header()->edNrSerie;
    serial->setFocus();
    QTest::keyClicks(serial, QStringLiteral("SN-777"));

    // Ctrl+A opens a new, empty brand whatever the box holds.
    ModalDriver brand(closing([](QWidget *modal) {
        auto *form = qobject_cast<TFMarcas *>(modal);
        QVERIFY(form);
        QCOMPARE(form->descricao()->text(), QString());
        pressKey(form, Qt::Key_Escape);
    }));
    pressKey(o.editor.get(), Qt::CTRL | Qt::Key_A);
    QVERIFY(brand.ran());
    // The shortcut must leave the box it was pressed in as it was, neither changed nor emptied.
    QCOMPARE(serial->text(), QStringLiteral("SN-777"));
    // Closing the brand window does not bring the editor back to the front by itself on the test
    // platform, and the next shortcuts need it active.
    showActive(o.editor.get());

    // With text selected, Ctrl+C copies it; Ctrl+V puts it in another box.
    {
        WindowsShown conditions("TFCondicao");
        serial->setFocus();
        // Selects the first two characters of "SN-777", so the clipboard must hold just "SN".
        serial->setSelection(0, 2);
        pressKey(o.editor.get(), Qt::CTRL | Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SN"));
        QLineEdit *requester = o.editor->header()->edSolicitante;
        requester->setFocus();
        // Moves the cursor to the end without selecting, so the paste is appended: "Maria" and
        // "SN" give "MariaSN".
        requester->end(false);
        pressKey(o.editor.get(), Qt::CTRL | Qt::Key_V);
        QCOMPARE(requester->text(), QStringLiteral("MariaSN"));
        QCOMPARE(conditions.count(), 0);
    }
    // With nothing selected, Ctrl+C is the condition's picker.
    ModalDriver condition(closing([](QWidget *modal) {
        QVERIFY(qobject_cast<TFCondicao *>(modal));
        pressKey(modal, Qt::Key_Escape);
    }));
    // The focus is still in the requester's box, where the paste has left nothing selected, so the
    // same key now opens the picker.
    pressKey(o.editor.get(), Qt::CTRL | Qt::Key_C);
    QVERIFY(condition.ran());
    QCOMPARE(f.dialogs.texts(Kind::Error), QStringList());
}

// Checks two places where one row of the header ends and Tab has to go on to the next: from the
// start time to cbFilial and from the requester to the equipment.
void TestOsCounter::tabFollowsTheHeaderRows()
{
    OpenOrder o(10);
    OrderHeader *header = o.editor->header();
    header->edHoraInicio->setFocus();
    QTest::keyClick(header->edHoraInicio, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), header->cbFilial);
    header->edSolicitante->setFocus();
    QTest::keyClick(header->edSolicitante, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), header->cbEquipamento);
}

QTEST_MAIN(TestOsCounter)
#include "tst_oscounter.moc"
