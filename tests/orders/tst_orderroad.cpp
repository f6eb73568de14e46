/*
 * Takes orders through the browser, the editor and the billing dialogs by their keys, then reads
 * the database to see what was kept. Each test starts from a Road, which joins a fresh
 * OrdersFixture to a shown browser; helpers such as inEditor and inBilling install a ModalDriver,
 * send the opening key and run the given steps inside the window. Answers to questions are
 * prepared before the key that raises them. Results are checked in three places: the windows, the
 * module's own datasets and the committed rows. Declined, cancelled and refused closings must
 * leave no sale behind and keep the order open.
 */
#include "support/ModalDriver.h"
#include "support/OrderSteps.h"
#include "support/OrdersFixture.h"
#include "support/WidgetSteps.h"

#include "data/FinalizarLiberar.h"
#include "data/OrderClosing.h"
#include "finance/UCheque.h"
#include "finance/UChequeMov.h"
#include "finance/UFinalizaOs.h"
#include "finance/UParcelasMov.h"
#include "orders/OrderHeader.h"
#include "orders/ULocClientes.h"
#include "orders/UOs.h"
#include "orders/UPesqOs.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Kind = ScriptedDialogs::Kind;

/// Sends a key where the person's typing goes: the focus widget of the window.
void press(QWidget *window, QKeyCombination key)
{
    // The focus widget may be missing or belong to another window, for instance just after a modal
    // one has closed. The key then goes to the window itself instead of landing in the wrong
    // place.
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == window ? focus : window;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

/// The browser over OrdersFixture's shop, shown, on its open orders.
struct Road
{
    Road()
    {
        browser = std::make_unique<TFPesqOs>(f.dm, *f.aux);
        browser->resize(1000, 640);
        showActive(browser.get());
    }

    void key(QKeyCombination key)
    {
        // Goes straight to the list and not to the focus widget, so browser keys work whatever had
        // the focus before.
        QTest::keyClick(browser->Grid, key.key(), key.keyboardModifiers());
    }
    QStringList codes() const { return gridColumn(browser->Grid, 0); }
    /// The list is where the typing goes once the window is active again (the
    /// test platform does not give it back after a modal window by itself).
    bool listHasTheFocus() const { return browser->focusWidget() == browser->Grid; }
    int current() const { return browser->currentValue(QStringLiteral("CODOS")).toInt(); }
    // A failed QVERIFY returns from this helper only; it marks the test as failed but the caller
    // goes on. Tests call listAll() before going to the closed order 30, because the start-up list
    // holds open orders.
    void goTo(int codOs) { QVERIFY(browser->LocalizaOs(codOs)); }
    /// Every order, open and closed: Enter in the empty code box.
    void listAll()
    {
        key(Qt::Key_F3);
        QTest::keyClick(browser->EdCodigo, Qt::Key_Return);
    }

    QVariant committed(const QString &sql, int codOs)
    {
        // Binds the order code to the :CODOS parameter, so the statement passed in must use that
        // name.
        return f.committed(sql, {{QStringLiteral("CODOS"), codOs}});
    }

    /// The rows of every table a closing writes, read by \a read.
    int closingRows(const std::function<QVariant(const QString &)> &read)
    {
        // Ten counts are added up in one number, so 0 means that not one of these tables has a
        // row. RDB$DATABASE is Firebird's one-row system table, which makes the sum come back as a
        // single row. The caller picks the reader: f.inEditor for what the order module sees,
        // f.committed for what is durable.
        return read(QStringLiteral(
                        "SELECT (SELECT COUNT(*) FROM SERVICOS) + (SELECT COUNT(*) FROM "
                        "MOVIMENTOSPRODUTOS) + (SELECT COUNT(*) FROM CLIENTEMOVIMENTO) + "
                        "(SELECT COUNT(*) FROM CONTASPAGARRECEBER) + (SELECT COUNT(*) FROM "
                        "DADOSMOVIMENTO) + (SELECT COUNT(*) FROM DINHEIRO) + (SELECT COUNT(*) "
                        "FROM PARCELASCONTAS) + (SELECT COUNT(*) FROM CHEQUES) + (SELECT "
                        "COUNT(*) FROM CHCONTAS) + (SELECT COUNT(*) FROM CAIXAMOV) "
                        "FROM RDB$DATABASE"))
            .toInt();
    }

    // The order of these two members matters: the browser refers to f.dm and f.aux, and members
    // are destroyed in reverse order, so the browser goes first while both still exist.
    OrdersFixture f;
    std::unique_ptr<TFPesqOs> browser;
};

/// Runs \a steps on the editor that \a open brings up, once it is the active window.
void inEditor(const std::function<void()> &open, const std::function<void(TFOs *)> &steps)
{
    // The driver is installed before open(), which blocks while the editor is up. Holding the
    // steps by reference is fine for that reason: they outlive the modal run. Waiting for the
    // active window matters because later key presses look up the focus widget.
    ModalDriver driver(closing([&steps](QWidget *modal) {
        auto *editor = qobject_cast<TFOs *>(modal);
        QVERIFY(editor);
        QTRY_VERIFY(editor->isActiveWindow());
        steps(editor);
    }));
    open();
    // Without this check a test would pass silently when no window came up, since none of the
    // steps would have run.
    QVERIFY(driver.ran());
}

/// Types \a text over the order's requester; the box keeps the focus.
QLineEdit *retypeRequester(TFOs *editor, const QString &text)
{
    // selectAll() makes the typing replace the old name instead of adding to it. The caller sends
    // its next key while the new text is still being edited, which is how the tests show that F6
    // and F8 do not lose it. The pointer returned belongs to the editor.
    QLineEdit *requester = editor->header()->edSolicitante;
    requester->setFocus();
    requester->selectAll();
    QTest::keyClicks(requester, text);
    return requester;
}

/// Runs \a steps on the billing dialog that \a key brings up in \a window.
void inBilling(QWidget *window, QKeyCombination key,
               const std::function<void(TFFinalizaOs *)> &steps)
{
    // Same pattern as inEditor, but the opening key is sent through press(), so it reaches the
    // field being typed in. The window can be the editor, with F8, or the browser, with F5.
    ModalDriver driver(closing([&steps](QWidget *modal) {
        auto *billing = qobject_cast<TFFinalizaOs *>(modal);
        QVERIFY(billing);
        QTRY_VERIFY(billing->isActiveWindow());
        steps(billing);
    }));
    press(window, key);
    QVERIFY(driver.ran());
}

/// All in cash in the billing dialog: it saves at once.
void payAllInCash(TFFinalizaOs *billing)
{
    billing->EdDinheiro->setFocus();
    billing->EdDinheiro->selectAll();
    // 5000 is more than the fixture's orders cost, so nothing is left for installments and Enter
    // saves without showing the list. The surplus is not booked: order 20, with a total of 425, is
    // later found with 425 in DINHEIRO.
    QTest::keyClicks(billing->EdDinheiro, QStringLiteral("5000"));
    press(billing, Qt::Key_Return);
    QTRY_VERIFY(!billing->isVisible());
}

/// The installment list that \a key brings up in the billing dialog: the
/// installments of \a values, then Esc.
void installmentsShown(TFFinalizaOs *billing, QKeyCombination key, const QStringList &values)
{
    // The values are compared as the list shows them, with a decimal comma. The list closes by Esc
    // and the billing dialog stays open behind it, so the caller can go on with the payment.
    ModalDriver list(closing([&values](QWidget *modal) {
        auto *parcelas = qobject_cast<TFParcelasMov *>(modal);
        QVERIFY(parcelas);
        QTRY_VERIFY(parcelas->isActiveWindow());
        QCOMPARE(gridColumn(parcelas->Grid, 1), values);
        press(parcelas, Qt::Key_Escape);
    }));
    press(billing, key);
    QVERIFY(list.ran());
}

/// F11, then F2 in the cheque list: a cheque of 20,00 due in 30 days, F6, Esc.
void addCheque(TFFinalizaOs *billing)
{
    ModalDriver list(closing([](QWidget *modal) {
        auto *cheques = qobject_cast<TFChequeMov *>(modal);
        QVERIFY(cheques);
        QTRY_VERIFY(cheques->isActiveWindow());
        // Two modal windows deep: this driver is created inside the first one's steps, before F2
        // opens the cheque, and is finished when press() returns.
        ModalDriver typed(closing([](QWidget *next) {
            auto *cheque = qobject_cast<TFCheque *>(next);
            QVERIFY(cheque);
            QTRY_VERIFY(cheque->isActiveWindow());
            // Enter moves to the next field, so the focus widget is looked up anew for each text
            // and the texts must stand in the order of the fields. "000789" ends up as the
            // cheque's number and "20" as its amount.
            for (const char *text : {"341", "0456-7", "12345-6", "000789", "12345678909",
                                     "20"}) {
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
                press(cheque, Qt::Key_Return);
            }
            // The date is counted from today, so the test does not age, and is typed as eight
            // digits without separators, for example 05032030 for 5 March 2030.
            const QDate due = QDate::currentDate().addDays(30);
            QTest::keyClicks(cheque->EdVencimento, due.toString(QStringLiteral("ddMMyyyy")));
            press(cheque, Qt::Key_F6);
            QTRY_VERIFY(!cheque->isVisible());
        }));
        press(cheques, Qt::Key_F2);
        QVERIFY(typed.ran());
        QCOMPARE(cheques->LbTotal->text(), QStringLiteral("20,00"));
        press(cheques, Qt::Key_Escape);
    }));
    press(billing, Qt::Key_F11);
    QVERIFY(list.ran());
    // The test platform does not hand activation back when the list closes. Without these two
    // lines the billing dialog might not hold the focus that the next press() relies on.
    billing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(billing));
}

// The two users hold opposite rights: user 2 may change open orders but not closed ones, user 3
// the other way round. A check that asked for the wrong action would therefore give the wrong
// answer in each of the four rows that use them. User 3 exists only through this script, so it has
// to run before that user is selected.
const char *const kRights = R"(
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN, ACESSOTOTAL) VALUES (3, 2, 'paula', 'N');
INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO)
    VALUES (1, 2, 'OS', 'ATERAR', 'S');
INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO)
    VALUES (2, 2, 'OS', 'ATERAR FINALIZADA', 'N');
INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO)
    VALUES (3, 3, 'OS', 'ATERAR', 'N');
INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO)
    VALUES (4, 3, 'OS', 'ATERAR FINALIZADA', 'S');
)";

} // namespace

/// The road of an order through the real windows and their keys: from the
/// browser into the editor, through the billing windows, and back.
class TestOrderRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeOrderFromTheBrowser();
    void changeAsksTheRightWord_data();
    void changeAsksTheRightWord();
    void orderDeletedElsewhereIsNotOpened();
    void customerFilterThroughTheLookup();
    void billingFromTheEditor();
    void declinedOrCancelledBillingKeepsTheTyping();
    void closingRefusedByTheDatabaseKeepsTheEditor();
    void finalizarLiberarFromTheBrowser();
    void closingNeedsItsRight();

private:
    // Holds the directory for the whole run; it is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestOrderRoad::initTestCase()
{
    // Both variables must be set before the first Road builds its fixture and browser, and only
    // after the directory is known to exist.
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

void TestOrderRoad::wholeOrderFromTheBrowser()
{
    Road r;
    QCOMPARE(r.codes(), (QStringList{"10", "20"}));
    int code = 0;
    // F2 puts the dataset into Insert with the code already assigned, so it can be read before
    // anything is typed or saved.
    inEditor([&] { r.key(Qt::Key_F2); }, [&](TFOs *editor) {
        QCOMPARE(r.f.dm.QOs->state(), data::DatasetState::Insert);
        code = (*r.f.dm.QOs)[QStringLiteral("CODOS")].asInteger();
        typeWholeOrder(*editor, r.f);
        // A failing check inside typeWholeOrder returns from that helper alone. Without this test
        // the F6 below would go on to save a half-typed order.
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(editor->gridTecnicos(), Qt::Key_F6);
        QVERIFY(!editor->isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(code, 45);
    QCOMPARE(r.codes(), (QStringList{"10", "20", "45"}));
    QCOMPARE(r.current(), 45);
    QVERIFY(r.listHasTheFocus());
    checkWholeOrderSaved(r.f, 45);

    // Another one for a customer without open orders: no notice. Cancelled,
    // it leaves nothing and the list comes back on its last open order.
    int cancelled = 0;
    inEditor([&] { r.key(Qt::Key_F2); }, [&](TFOs *editor) {
        cancelled = (*r.f.dm.QOs)[QStringLiteral("CODOS")].asInteger();
        // Counts the notices from here on, so it has to stand before the lookup. The customer
        // chosen has no open order, hence the expected 0.
        WindowsShown notices("TFMostraOSClienteAberta");
        ModalDriver lookup(chooseCustomer(QStringLiteral("zeta")));
        QTest::keyClick(editor->header()->edDataAbertura, Qt::Key_F3);
        QVERIFY(lookup.ran());
        QCOMPARE(notices.count(), 0);
        QCOMPARE(editor->header()->edCliente->text(), QStringLiteral("Zeta Silva"));
        // Leaving the header for the item list posts it, which shows in the change from Insert to
        // Edit. F7 then has more to do than drop an unsaved insert: the posted order must go as
        // well.
        editor->gridItens()->setFocus();
        QTRY_COMPARE(r.f.dm.QOs->state(), data::DatasetState::Edit);
        r.f.dialogs.answerYes();
        QTest::keyClick(editor->gridItens(), Qt::Key_F7);
        QVERIFY(!editor->isVisible());
    });
    // The cancelled order had taken the next code, 46, and its row must not be in the database.
    QCOMPARE(cancelled, 46);
    QCOMPARE(r.committed(QStringLiteral("SELECT COUNT(*) FROM OS WHERE CODOS = :CODOS"), 46)
                 .toInt(),
             0);
    QCOMPARE(r.codes(), (QStringList{"10", "20", "45"}));
    QCOMPARE(r.current(), 45);
    QCOMPARE(r.f.dialogs.texts(Kind::Error), QStringList());
}

void TestOrderRoad::changeAsksTheRightWord_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("refusal");
    // An empty refusal means that the editor must open; otherwise it is the exact text the person
    // sees. Orders 10 (open) and 30 (closed) are each tried by both users of kRights.
    const QString open = QString::fromUtf8("Usuário não autorizado a  (Aterar)  (OS)");
    const QString closed =
        QString::fromUtf8("Usuário não autorizado a  (Aterar Finalizada)  (OS)");
    QTest::newRow("open order, Aterar granted") << 2 << 10 << QString();
    QTest::newRow("open order, Aterar refused") << 3 << 10 << open;
    QTest::newRow("closed order, Aterar Finalizada granted") << 3 << 30 << QString();
    QTest::newRow("closed order, Aterar Finalizada refused") << 2 << 30 << closed;
}

void TestOrderRoad::changeAsksTheRightWord()
{
    QFETCH(int, user);
    QFETCH(int, order);
    QFETCH(QString, refusal);
    Road r;
    r.f.db.run(QString::fromUtf8(kRights));
    r.f.aux->SelecionaUsuario(QStringLiteral("CODUSUARIO"), user);
    // Order 30 is closed and not in the start-up list, so all orders are listed before going to
    // it.
    r.listAll();
    r.goTo(order);

    // Starts at 0, which is no order of the shop, so a match below can only come from the editor's
    // dataset.
    int edited = 0;
    // Installed for all rows, although two of them expect no editor: there, ran() being false is
    // the proof that F4 was refused.
    ModalDriver editor(closing([&](QWidget *modal) {
        QVERIFY(qobject_cast<TFOs *>(modal));
        edited = (*r.f.dm.QOs)[QStringLiteral("CODOS")].asInteger();
        QCOMPARE(r.f.dm.QOs->state(), data::DatasetState::Edit);
        // Esc in the editor raises a question, and it is asked during keyClick, so the answer has
        // to be ready before the key.
        r.f.dialogs.answerYes();
        QTest::keyClick(modal, Qt::Key_Escape);
    }));
    r.key(Qt::Key_F4);
    if (refusal.isEmpty()) {
        QVERIFY(editor.ran());
        QCOMPARE(edited, order);
        QCOMPARE(r.f.dialogs.texts(Kind::Information), QStringList());
    } else {
        QVERIFY(!editor.ran());
        QCOMPARE(r.f.dialogs.texts(Kind::Information), QStringList{refusal});
        QVERIFY(!r.f.dm.QOs->isEditing());
    }
    QCOMPARE(r.current(), order);
}

void TestOrderRoad::orderDeletedElsewhereIsNotOpened()
{
    Road r;
    r.goTo(10);
    // Deleted after the browser has read its list, so the list still shows the order and F4 has to
    // find out by itself that the row is gone.
    r.f.db.run(QStringLiteral("DELETE FROM OS WHERE CODOS = 10;"));
    WindowsShown editors("TFOs");
    r.key(Qt::Key_F4);
    QCOMPARE(editors.count(), 0);
    QCOMPARE(r.f.dialogs.texts(Kind::Error),
             QStringList{QString::fromUtf8("O.S. 10 não encontrada")});
    QVERIFY(!r.f.dm.QOs->isEditing());
    // Orders 20 and 30 remain: the failed opening has not put the deleted one back.
    QCOMPARE(r.f.committed(QStringLiteral("SELECT COUNT(*) FROM OS")).toInt(), 2);
}

void TestOrderRoad::customerFilterThroughTheLookup()
{
    Road r;
    ModalDriver lookup(closing([](QWidget *modal) {
        auto *form = qobject_cast<TFLocClientes *>(modal);
        QVERIFY(form);
        QTest::keyClicks(form->edPesquisa(), QStringLiteral("jos"));
        QTest::keyClick(form->edPesquisa(), Qt::Key_Return);
        QCOMPARE(gridColumn(form->grid(), 1), QStringList{QString::fromUtf8("José Pereira")});
        QTest::keyClick(form->grid(), Qt::Key_Return);
    }));
    r.key(Qt::Key_F8);
    QVERIFY(lookup.ran());
    QCOMPARE(r.browser->BtnCliente->text(), QStringLiteral("Cliente F8"));
    // The lookup hands over the customer's code, 2, and the filter is built on it. It replaces the
    // open-orders list, so the closed order 30 appears beside 20.
    QCOMPARE(r.browser->filtroAtual(), orders::OrderSearch::byCustomer(2));
    QCOMPARE(r.codes(), (QStringList{"20", "30"}));
    QVERIFY(r.listHasTheFocus());

    // Esc in the lookup leaves the list as it was.
    ModalDriver cancel([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // The driver above has no closing() around it, as Esc alone has to end the lookup.
    r.key(Qt::Key_F8);
    QVERIFY(cancel.ran());
    QCOMPARE(r.codes(), (QStringList{"20", "30"}));
}

void TestOrderRoad::billingFromTheEditor()
{
    Road r;
    r.goTo(20);
    inEditor([&] { r.key(Qt::Key_F4); }, [&](TFOs *editor) {
        QCOMPARE(editor->btnFaturar()->text(), QStringLiteral("Faturar F8"));
        // Two questions follow each other during F8, first whether to bill, then whether to write
        // off the stock. The answers are given here in that same order.
        r.f.dialogs.answerYes();
        r.f.dialogs.answerNo(); // the memory stays in stock
        inBilling(editor, Qt::Key_F8, [&](TFFinalizaOs *billing) {
            QCOMPARE(QApplication::focusWidget(), billing->CbTipoDesconto);
            press(billing, Qt::Key_Down);
            press(billing, Qt::Key_Down);
            QCOMPARE(billing->CbTipoDesconto->currentText(), QStringLiteral("%"));
            press(billing, Qt::Key_Return);
            QTest::keyClicks(billing->EdDesconto, QStringLiteral("10"));
            press(billing, Qt::Key_Return);
            // 10% of 425,00 is 42,50, which leaves 382,50 to be paid.
            QCOMPARE(billing->findChild<ui::DbLabel *>(QStringLiteral("LbTotal"))->text(),
                     QStringLiteral("382,50"));
            QCOMPARE(QApplication::focusWidget(), billing->CbFormaPgto);
            chooseInCombo(billing->CbFormaPgto, QStringLiteral("30/60/90"));
            press(billing, Qt::Key_Return);
            addCheque(billing);
            // 50,00 in cash: the rest, less the cheque, in three.
            billing->EdDinheiro->setFocus();
            billing->EdDinheiro->selectAll();
            QTest::keyClicks(billing->EdDinheiro, QStringLiteral("50"));
            // After 20,00 by cheque and 50,00 in cash, 382,50 leaves 312,50. A third is
            // 104,1666..., cut to 104,16; the last installment takes the rest, 312,50 - 2 x 104,16
            // = 104,18, so that the three add up exactly.
            const QStringList thirds{QStringLiteral("104,16"), QStringLiteral("104,16"),
                                     QStringLiteral("104,18")};
            // Enter on the cash amount and F8 must show the same installments, and neither may
            // save the billing: that is left to F6 below.
            installmentsShown(billing, Qt::Key_Return, thirds);
            installmentsShown(billing, Qt::Key_F8, thirds);
            QCOMPARE(billing->findChild<ui::DbLabel *>(QStringLiteral("LbTotalPrazo"))->text(),
                     QStringLiteral("312,50"));
            press(billing, Qt::Key_F6);
        });
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Accepted));
    });
    // The dialogs keep the questions in the order asked, so this also proves that billing was
    // confirmed before the stock was mentioned.
    QCOMPARE(r.f.dialogs.texts(Kind::Question),
             (QStringList{QStringLiteral("Faturar O.S.?"),
                          OrderClosing::writeOffQuestion({QString::fromUtf8("- Memória 8GB: "
                                                                            "1,000")})}));
    QCOMPARE(r.f.dialogs.texts(Kind::Error), QStringList());
    // The start-up list holds open orders only.
    QCOMPARE(r.codes(), QStringList{"10"});

    const auto read = [&r](const QString &sql) { return r.committed(sql, 20); };
    // The order keeps its total before the discount, 425; the 382.5 really charged is found in
    // DADOSMOVIMENTO. The long decimals come from Firebird turning a double into text when it is
    // joined with ||.
    QCOMPARE(read(QStringLiteral("SELECT FINALIZADA || '/' || CODCONDICAO || '/' || TOTAL "
                                 "FROM OS WHERE CODOS = :CODOS")).toString(),
             QStringLiteral("S/2/425.0000000000000"));
    QCOMPARE(read(QStringLiteral("SELECT DATAFECHAMENTO FROM OS WHERE CODOS = :CODOS")).toDate(),
             QDate::currentDate());
    QCOMPARE(read(QStringLiteral("SELECT TOTALGERAL FROM SPTOTALOS(:CODOS)")).toDouble(), 425.0);
    // The service record links the order to one sale of the logged user's
    // employee (Carlos), for the order's customer.
    const QString sale = QStringLiteral(
        "FROM SERVICOS S JOIN OS O ON O.CODOS = S.CODOS AND O.TOTAL = S.TOTAL "
        "JOIN MOVIMENTOSPRODUTOS M ON M.CODMOVIMENTO = S.CODMOVIMENTO "
        "JOIN CLIENTEMOVIMENTO C ON C.CODMOVIMENTO = M.CODMOVIMENTO "
        "AND C.CODCLIENTE = O.CODCLIENTE "
        "JOIN CONTASPAGARRECEBER A ON A.CODMOVIMENTO = M.CODMOVIMENTO "
        "JOIN DADOSMOVIMENTO D ON D.CODMOVIMENTO = M.CODMOVIMENTO WHERE S.CODOS = :CODOS");
    // All joins are inner ones. A missing link would give 0 and a duplicated record more than 1,
    // so the single row proves the whole chain at once.
    QCOMPARE(read(QStringLiteral("SELECT COUNT(*) ") + sale).toInt(), 1);
    QCOMPARE(read(QStringLiteral("SELECT M.TIPO || '/' || M.CODFUNCIONARIO || '/' || "
                                 "M.CODFILIAL || '/' || M.CODIGOCONTABIL || '/' || M.DATA ")
                  + sale).toString(),
             QStringLiteral("S/1/1/1.1.01/") + QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(read(QStringLiteral("SELECT A.TIPO || '/' || A.CODPLANOPGTO ") + sale).toString(),
             QStringLiteral("S/2"));
    QCOMPARE(read(QStringLiteral("SELECT D.TIPODESCONTO || D.DESCONTO || '/' || "
                                 "D.VALORMOVIMENTO || '/' || D.TOTALFINAL ") + sale).toString(),
             QStringLiteral("%10.00000000000000/425.0000000000000/382.5000000000000"));
    // Used as a scalar subquery, hence the parentheses. It relies on the order having a single
    // account, because Firebird refuses a scalar subquery that returns several rows.
    const QString account = QStringLiteral(
        "(SELECT A.CODCONTA FROM SERVICOS S JOIN CONTASPAGARRECEBER A "
        "ON A.CODMOVIMENTO = S.CODMOVIMENTO WHERE S.CODOS = :CODOS)");
    QCOMPARE(read(QStringLiteral("SELECT VALOR FROM DINHEIRO WHERE DATA = CURRENT_DATE AND "
                                 "CODCONTA = ") + account).toDouble(), 50.0);
    // Each installment reads number:amount:days from today, so due dates are checked as 30, 60 and
    // 90 whatever the day. The inner ORDER BY puts the rows in sequence for LIST.
    QCOMPARE(read(QStringLiteral("SELECT LIST(NRPARCELA || ':' || VALORPARCELA || ':' || "
                                 "(VENCIMENTO - CURRENT_DATE), ' ') FROM (SELECT * FROM "
                                 "PARCELASCONTAS WHERE CODCONTA = ") + account
                  + QStringLiteral(" ORDER BY NRPARCELA)")).toString(),
             QStringLiteral("1:104.1600000000000:30 2:104.1600000000000:60 "
                            "3:104.1800000000000:90"));
    // Consecutive document numbers over three installments lie 2 apart from first to last.
    QCOMPARE(read(QStringLiteral("SELECT MAX(CAST(DOCUMENTO AS INTEGER)) - "
                                 "MIN(CAST(DOCUMENTO AS INTEGER)) FROM PARCELASCONTAS WHERE "
                                 "CODCONTA = ") + account).toInt(), 2);
    QCOMPARE(read(QStringLiteral("SELECT H.VALOR || '/' || H.TIPO || '/' || H.NRCHEQUE FROM "
                                 "CHCONTAS L JOIN CHEQUES H ON H.CODCHEQUE = L.CODCHEQUE "
                                 "WHERE L.CODCONTA = ") + account).toString(),
             QStringLiteral("20.00000000000000/R/000789"));
    // One cash-register entry per form of payment, as much as each was paid.
    QCOMPARE(read(QStringLiteral("SELECT LIST(FORMAPGTO || ':' || VALOR || ':' || DESCRICAO, "
                                 "'|') FROM (SELECT X.* FROM CAIXAMOV X JOIN SERVICOS S ON "
                                 "S.CODMOVIMENTO = X.CODMOVIMENTO WHERE S.CODOS = :CODOS AND "
                                 "X.TIPOMOV = 'VENDA' AND X.CODFILIAL = 1 AND X.DATA = "
                                 "CURRENT_DATE ORDER BY X.FORMAPGTO)")).toString(),
             QString::fromUtf8("A PRAZO:312.5000000000000:José Pereira|"
                               "CHEQUE:20.00000000000000:José Pereira|"
                               "DINHEIRO:50.00000000000000:VENDA A VISTA"));
    // The terms follow the tables in closingRows: three rows in PARCELASCONTAS, three in CAIXAMOV
    // and one in each of the other eight, 14 in all. The register entries, 312.5, 20 and 50, add
    // up to the discounted 382.5.
    QCOMPARE(r.closingRows([&r](const QString &sql) { return r.f.committed(sql); }),
             1 + 1 + 1 + 1 + 1 + 1 + 3 + 1 + 1 + 3);
}

void TestOrderRoad::declinedOrCancelledBillingKeepsTheTyping()
{
    Road r;
    r.goTo(10);
    inEditor([&] { r.key(Qt::Key_F4); }, [&](TFOs *editor) {
        QLineEdit *requester = retypeRequester(editor, QStringLiteral("Joana"));
        // "Faturar O.S.?" answered No: no billing dialog.
        {
            WindowsShown billings("TFFinalizaOs");
            r.f.dialogs.answerNo();
            // F8 arrives while the new name is still being typed, so a declined question must give
            // the box back with its text untouched.
            QTest::keyClick(requester, Qt::Key_F8);
            QCOMPARE(billings.count(), 0);
        }
        // Yes, then Cancel in the billing dialog: the whole closing is undone.
        r.f.dialogs.answerYes();
        inBilling(editor, Qt::Key_F8,
                  [](TFFinalizaOs *billing) { press(billing, Qt::Key_F7); });
        QVERIFY(editor->isVisible());
        QCOMPARE(requester->text(), QStringLiteral("Joana"));
        // Still in Edit with FINALIZADA at N: undoing the closing must restore the flag without
        // reloading the order, which would wipe the typing.
        QCOMPARE(r.f.dm.QOs->state(), data::DatasetState::Edit);
        QCOMPARE((*r.f.dm.QOs)[QStringLiteral("FINALIZADA")].asString(), QStringLiteral("N"));
        QVERIFY(!editor->header()->cbFinalizada->isChecked());
        // Read through the module's own view, so it would also show sale rows written but not yet
        // committed.
        QCOMPARE(r.closingRows([&r](const QString &sql) { return r.f.inEditor(sql); }), 0);

        QTest::keyClick(requester, Qt::Key_F6);
        QVERIFY(!editor->isVisible());
    });
    QCOMPARE(r.committed(QStringLiteral("SELECT SOLICITANTE || FINALIZADA FROM OS "
                                        "WHERE CODOS = :CODOS"), 10).toString(),
             QStringLiteral("JoanaN"));
    QCOMPARE(r.closingRows([&r](const QString &sql) { return r.f.committed(sql); }), 0);
    QCOMPARE(r.f.dialogs.texts(Kind::Question),
             (QStringList{QStringLiteral("Faturar O.S.?"), QStringLiteral("Faturar O.S.?")}));
}

void TestOrderRoad::closingRefusedByTheDatabaseKeepsTheEditor()
{
    Road r;
    r.goTo(20);
    // Another desk holds the order's row with an update not yet committed.
    auto other = r.f.db.connectAgain();
    // The second connection must outlive its transaction. It is declared first and therefore
    // destroyed last.
    auto desk = std::make_unique<fb::Transaction>(*other);
    desk->start();
    // Left uncommitted on purpose: Firebird keeps the row version pending, and another transaction
    // that updates the same row runs into a conflict.
    fb::execute(*desk, QStringLiteral("UPDATE OS SET HORAINICIO = '11:00' WHERE CODOS = 20"));

    inEditor([&] { r.key(Qt::Key_F4); }, [&](TFOs *editor) {
        QLineEdit *requester = retypeRequester(editor, QStringLiteral("Joana"));
        {
            WindowsShown billings("TFFinalizaOs");
            r.f.dialogs.answerYes();
            QTest::keyClick(requester, Qt::Key_F8);
            // The conflict shows before any billing dialog appears, so nobody fills in a payment
            // that cannot be saved.
            QCOMPARE(billings.count(), 0);
        }
        const QStringList errors = r.f.dialogs.texts(Kind::Error);
        // The size is checked before first(), which must not be called on an empty list.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("concurrent update")),
                 qPrintable(errors.first()));
        QVERIFY(editor->isVisible());
        QCOMPARE(requester->text(), QStringLiteral("Joana"));
        QCOMPARE((*r.f.dm.QOs)[QStringLiteral("FINALIZADA")].asString(), QStringLiteral("N"));

        // Once the other desk is done the same F8 bills the order.
        desk->commit();
        // The question is asked again on each F8, so a new answer is needed. The typed name is
        // still in the box and is saved with the billing, giving "JoanaS" below.
        r.f.dialogs.answerYes();
        inBilling(editor, Qt::Key_F8, payAllInCash);
        QVERIFY(!editor->isVisible());
    });
    QCOMPARE(r.committed(QStringLiteral("SELECT SOLICITANTE || FINALIZADA FROM OS "
                                        "WHERE CODOS = :CODOS"), 20).toString(),
             QStringLiteral("JoanaS"));
    QCOMPARE(r.committed(QStringLiteral("SELECT D.VALOR FROM DINHEIRO D JOIN CONTASPAGARRECEBER "
                                        "A ON A.CODCONTA = D.CODCONTA JOIN SERVICOS S ON "
                                        "S.CODMOVIMENTO = A.CODMOVIMENTO WHERE S.CODOS = "
                                        ":CODOS"), 20).toDouble(),
             425.0);
}

void TestOrderRoad::finalizarLiberarFromTheBrowser()
{
    Road r;
    const QString flag = QStringLiteral("SELECT FINALIZADA FROM OS WHERE CODOS = :CODOS");
    // Two views of the same tables: inModule reads as the order module does, durable reads what
    // has been committed. A cancelled billing must show 0 in both.
    const auto inModule = [&r](const QString &sql) { return r.f.inEditor(sql); };
    const auto durable = [&r](const QString &sql) { return r.f.committed(sql); };

    // Cancel in the billing dialog: the order stays open, nothing is written.
    r.goTo(20);
    r.f.dialogs.answerYes();
    inBilling(r.browser.get(), Qt::Key_F5, [](TFFinalizaOs *billing) {
        chooseInCombo(billing->CbFormaPgto, QStringLiteral("30/60/90"));
        // Without discount, cheque or cash the full 425,00 is divided: 141,66 twice, and 425,00 -
        // 283,32 = 141,68 for the last.
        installmentsShown(billing, Qt::Key_F8,
                          {QStringLiteral("141,66"), QStringLiteral("141,66"),
                           QStringLiteral("141,68")});
        press(billing, Qt::Key_F7);
    });
    QCOMPARE(r.committed(flag, 20).toString(), QStringLiteral("N"));
    QCOMPARE(r.closingRows(inModule), 0);
    QCOMPARE(r.closingRows(durable), 0);
    QCOMPARE(r.current(), 20);
    QVERIFY(!r.f.dm.QOs->isEditing());

    // Paid: committed at once; the list of open orders no longer holds it.
    r.f.dialogs.answerYes();
    inBilling(r.browser.get(), Qt::Key_F5, payAllInCash);
    QCOMPARE(r.committed(flag, 20).toString(), QStringLiteral("S"));
    QCOMPARE(r.f.committed(QStringLiteral("SELECT VALOR FROM CAIXAMOV WHERE FORMAPGTO = "
                                          "'DINHEIRO'")).toDouble(),
             425.0);
    QCOMPARE(r.codes(), QStringList{"10"});

    // A closed order is reopened durably, after its question, back in the
    // initial condition; the clerk is told what stays of its sale.
    r.listAll();
    r.goTo(30);
    // Drops the questions recorded while billing order 20, so that the lists compared at the end
    // hold the reopening alone.
    r.f.dialogs.clear();
    r.f.dialogs.answerNo();
    r.key(Qt::Key_F5);
    QCOMPARE(r.committed(flag, 30).toString(), QStringLiteral("S"));
    r.f.dialogs.answerYes();
    r.key(Qt::Key_F5);
    QCOMPARE(r.committed(QStringLiteral("SELECT FINALIZADA || CODCONDICAO FROM OS "
                                        "WHERE CODOS = :CODOS"), 30).toString(),
             QStringLiteral("N1"));
    QCOMPARE(r.current(), 30);
    const QString question = reopenQuestion(30, QDate(2025, 12, 3));
    // The text is pinned once as a literal; the comparison below can then use the function's
    // result, once for the No and once for the Yes.
    QCOMPARE(question, QStringLiteral("Reabrir a O.S. 30 faturada em 03/12/2025?"));
    QCOMPARE(r.f.dialogs.texts(Kind::Question), QStringList(2, question));
    QCOMPARE(r.f.dialogs.texts(Kind::Message), QStringList{reopenedText(30)});
    QCOMPARE(r.f.dialogs.texts(Kind::Error), QStringList());
}

void TestOrderRoad::closingNeedsItsRight()
{
    Road r;
    // The right to change orders is granted so that the editor opens at all; what is refused is
    // the closing alone.
    r.f.db.run(QStringLiteral(
        "INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO) "
        "VALUES (1, 2, 'OS', 'FINALIZAR', 'N');"
        "INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO) "
        "VALUES (2, 2, 'OS', 'ATERAR', 'S');"));
    r.f.aux->SelecionaUsuario(QStringLiteral("CODUSUARIO"), 2);
    const QStringList refused{QString::fromUtf8("Usuário não autorizado a  (Finalizar)  (OS)")};
    // Stands before both attempts, so the final count of 0 covers F5 in the browser and F8 in the
    // editor.
    WindowsShown billings("TFFinalizaOs");

    // F5 in the browser does nothing more.
    r.goTo(20);
    r.key(Qt::Key_F5);
    QCOMPARE(r.f.dialogs.texts(Kind::Information), refused);
    // Nor does F8 in the editor: the same closing, the same right.
    inEditor([&] { r.key(Qt::Key_F4); }, [&](TFOs *editor) {
        QTest::keyClick(editor->header()->edSolicitante, Qt::Key_F8);
        // The texts add up over the test: one refusal from F5, the same one again from F8.
        QCOMPARE(r.f.dialogs.texts(Kind::Information), refused + refused);
        QCOMPARE((*r.f.dm.QOs)[QStringLiteral("FINALIZADA")].asString(), QStringLiteral("N"));
        r.f.dialogs.answerYes();
        QTest::keyClick(editor->header()->edSolicitante, Qt::Key_F7);
    });
    QCOMPARE(billings.count(), 0);
    // The one question asked is that of F7 leaving the editor. "Faturar O.S.?" is not among them,
    // so the right is checked before the person is asked to bill.
    QCOMPARE(r.f.dialogs.texts(Kind::Question), QStringList{TFOs::cancelQuestion()});
    QCOMPARE(r.committed(QStringLiteral("SELECT FINALIZADA FROM OS WHERE CODOS = :CODOS"), 20)
                 .toString(),
             QStringLiteral("N"));
    QCOMPARE(r.closingRows([&r](const QString &sql) { return r.f.committed(sql); }), 0);
}

QTEST_MAIN(TestOrderRoad)
#include "tst_orderroad.moc"
