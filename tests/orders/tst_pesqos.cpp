/*
 * Drives the service-order browser with keys, clicks and direct calls against a demo database,
 * then checks the listed order codes, the SQL text, the dialogs shown and the stored rows. Apart
 * from the _data functions, which supply rows, each test builds its own Browser, which connects
 * the shell's modules before it creates the form on them. Answers to simple dialogs are queued on
 * `dialogs` before the action that asks for them. Real modal windows need a ModalDriver that
 * exists before the blocking call, and ran() afterwards tells whether a window was met. Tests
 * about focus or activation show the form first.
 */
#include "app/ShellFixture.h"
#include "support/ModalDriver.h"
#include "support/OrderSteps.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/UEscolhaCondicao.h"
#include "catalogs/UPesquisaProd.h"
#include "finance/UFinalizaOs.h"
#include "orders/ActionDock.h"
#include "orders/OrderHeader.h"
#include "orders/UDadosAdicCli.h"
#include "orders/ULocDescricao.h"
#include "orders/UOs.h"
#include "orders/UPesqOs.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/system/IniFile.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UConfigGrids.h"
#include "platform/ui/UData.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <QToolButton>

/// The service-order browser driven with its keys against the demo shop:
/// orders 1 to 5 open, 6 to 8 closed; the customer of order 4 has status "B"
/// and that of order 8 status "I".
class TestPesqOs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnLastOpenOrderAndEmptyCodeListsAll();
    void codeBoxRefusesCodesOutOfRange();
    void failedSearchKeepsTheList();
    // Qt Test pairs this slot with the test of the same name by the _data suffix and runs that
    // test once per row, so the two names must change together.
    void requesterIsCaseInsensitiveBeginsWith_data();
    void requesterIsCaseInsensitiveBeginsWith();
    void customersOfOtherStatusNeverAppear();
    void serialNumberAsksWithTheShopsTerm();
    void conditionFilterThroughThePicker();
    void descriptionSearch_data();
    void descriptionSearch();
    void descriptionSearchWithThousandsOfMatches();
    void openingDateAndPeriod();
    void customerFilterAndEditorSequence();
    void closedOrderOpensSummaryOpenOneTheEditor();
    void refusedAccessCheckDoesNothingMore();
    void deleteAsksAndCommits();
    void layoutFiles();
    void closeAsksAndKeepsPosition();
    void draggedByAnyPoint();
    void menuAndMonitoringWindows();
    void productSearchByTheConfiguredKind();
    void informationWindowFollowsTheRow();
    void demoUserBillsAnOrder();
    void screenshot();
};

namespace {

/// The demo shop with both modules connected and a browser over them.
struct Browser
{
    // The modules must be connected before the form is created: the form has its list loaded by
    // the time construction ends, and the first test reads the current row before any show().
    Browser()
    {
        shell.connectModules();
        form = std::make_unique<TFPesqOs>(shell.main(), shell.auxiliar());
        form->resize(1000, 640);
    }

    void show() { showActive(form.get()); }

    /// The codes of the whole list, in order (reads every row).
    QList<int> codes() const
    {
        data::Dataset &list = *form->QPesqOS;
        QList<int> result;
        // A closed list gives an empty result too, so an empty codes() does not by itself prove
        // that a search ran and found nothing.
        if (!list.isOpen())
            return result;
        const int count = list.recordCount();
        // The column's index is looked up once, outside the loop, because it is the same for each
        // row.
        const int field = list.fieldByName(QStringLiteral("CODOS"))->index();
        for (int row = 0; row < count; ++row)
            result << list.rowValue(row, field).toInt();
        return result;
    }

    int current() const { return (*form->QPesqOS)[QStringLiteral("CODOS")].asInteger(); }

    // Sends the key to the grid by pointer, whichever widget has the focus. A bare Qt::Key
    // converts implicitly to QKeyCombination, so callers write key(Qt::Key_F6) and need the longer
    // form just for modifiers.
    void key(QKeyCombination key)
    {
        QTest::keyClick(form->Grid, key.key(), key.keyboardModifiers());
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // form goes before the dialogs and the shell whose modules it was built on.
    ShellFixture shell;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFPesqOs> form;
};

} // namespace

// Covers the state straight after construction, then the route F3, code, Enter with an empty code,
// a code that exists and one that does not.
void TestPesqOs::startsOnLastOpenOrderAndEmptyCodeListsAll()
{
    Browser b;
    QCOMPARE(b.form->windowTitle(), QString::fromUtf8("Ordem de Serviço"));
    QCOMPARE(b.current(), 5);
    QCOMPARE(b.form->QPesqOS->sql().size(), 5); // the four lines and the code window
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5}));

    // The focus checks below need a shown window, since hasFocus() is true only inside the active
    // one.
    b.show();
    QTest::keyClick(b.form->Grid, Qt::Key_F3);
    QVERIFY(b.form->EdCodigo->hasFocus());
    QTest::keyClick(b.form->EdCodigo, Qt::Key_Return);
    // With an empty code just the customer status condition remains, with no restriction to open
    // orders, so the closed orders 6 to 8 join the list.
    QCOMPARE(b.form->QPesqOS->sql(),
             (QStringList{"SELECT * FROM SPPESQOS", "WHERE STATUSCLIENTE IN ('A','B','I')",
                          "ORDER BY CODOS"}));
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(b.form->Grid->hasFocus());

    QTest::keyClick(b.form->Grid, Qt::Key_F3);
    QTest::keyClicks(b.form->EdCodigo, QStringLiteral("7"));
    QTest::keyClick(b.form->EdCodigo, Qt::Key_Return);
    QCOMPARE(b.codes(), QList<int>{7});
    // The code travels as a bound parameter rather than as part of the SQL text.
    QCOMPARE(b.form->QPesqOS->params().value(QStringLiteral("CODOS")).toInt(), 7);

    // A code that finds nothing leaves the focus where it was.
    QTest::keyClick(b.form->Grid, Qt::Key_F3);
    // setText() replaces the whole content, whereas keyClicks() would add to whatever the box
    // already holds.
    b.form->EdCodigo->setText(QStringLiteral("999"));
    QTest::keyClick(b.form->EdCodigo, Qt::Key_Return);
    QVERIFY(b.codes().isEmpty());
    QVERIFY(b.form->EdCodigo->hasFocus());
    QVERIFY(b.dialogs.shown().isEmpty());
}

// Two different refusals are checked: a letter is dropped while typing, so "12a" leaves "12",
// while a number that is too large is reported on Enter.
void TestPesqOs::codeBoxRefusesCodesOutOfRange()
{
    Browser b;
    b.show();
    QTest::keyClicks(b.form->EdCodigo, QStringLiteral("12a"));
    QCOMPARE(b.form->EdCodigo->text(), QStringLiteral("12"));
    // All digits, but above 2147483647, the largest 32-bit integer, so it gets past the digit
    // check and has to be refused when the search starts.
    b.form->EdCodigo->setText(QStringLiteral("9999999999"));
    QTest::keyClick(b.form->EdCodigo, Qt::Key_Return);
    QCOMPARE(b.dialogs.texts(ScriptedDialogs::Kind::Message),
             QStringList{QString::fromUtf8("O código 9999999999 não é um número de O.S. válido.")});
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5}));
}

void TestPesqOs::failedSearchKeepsTheList()
{
    Browser b;
    // A customer filter that leaves just order 2 makes the check meaningful: falling back to the
    // opening list of 1 to 5 would not pass for keeping the previous search.
    b.form->PesquisaCliente(3);
    const QStringList sql = b.form->QPesqOS->sql();
    // The server rejects the unknown column, so the failure comes from running the statement and
    // not from a check on the input.
    b.form->Pesquisa({QStringLiteral("COLUNAQUENAOEXISTE = 1"), {}});
    const QStringList errors = b.dialogs.texts(ScriptedDialogs::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("COLUNAQUENAOEXISTE")),
             qPrintable(errors.first()));
    // SQL text, rows and remembered filter are compared separately, since each could be left over
    // from the failed search while the others were restored.
    QCOMPARE(b.form->QPesqOS->sql(), sql);
    QCOMPARE(b.codes(), QList<int>{2});
    QCOMPARE(b.form->filtroAtual(), orders::OrderSearch::byCustomer(3));
}

void TestPesqOs::requesterIsCaseInsensitiveBeginsWith_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("lower case") << "ana" << QList<int>{1};
    QTest::newRow("upper case, two words") << "DONA C" << QList<int>{5};
    // "Paula" stands inside a requester's name, not at its start, so it must find nothing.
    QTest::newRow("middle of the name") << "Paula" << QList<int>{};
    QTest::newRow("quote") << "O'Brien" << QList<int>{};
    // Sixty characters exceed the column's length; the expected outcome is an empty list, not a
    // conversion or truncation error.
    QTest::newRow("longer than the column")
        << QString(60, QLatin1Char('A')) << QList<int>{};
}

void TestPesqOs::requesterIsCaseInsensitiveBeginsWith()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, codes);
    Browser b;
    b.show();
    b.dialogs.answerInput(answer);
    b.key(Qt::Key_F6);
    // The input box is the single dialog allowed here: an error message from the quote or the
    // overlong text would raise the count to 2.
    QCOMPARE(b.dialogs.shown().size(), 1);
    QCOMPARE(b.dialogs.shown().first().caption, QStringLiteral("Pesquisa"));
    QCOMPARE(b.dialogs.shown().first().text, QStringLiteral("Digite o Nome"));
    QCOMPARE(b.codes(), codes);
}

void TestPesqOs::customersOfOtherStatusNeverAppear()
{
    Browser b;
    // Order 90 is open and has a requester but belongs to a customer of status X. Order 91 is
    // open, belongs to an accepted customer and has a NULL requester. The searches below tell the
    // two cases apart.
    b.shell.db().run(QStringLiteral(
        "INSERT INTO CLIENTES (CODCLIENTE, TIPO, NOME, STATUS) VALUES (90, 'F', 'Excluído', 'X');"
        "INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, FINALIZADA, SOLICITANTE, DATAABERTURA)"
        " VALUES (90, 90, 1, 'N', 'Ana Maria', CURRENT_DATE);"
        "INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, FINALIZADA, SOLICITANTE)"
        " VALUES (91, 1, 1, 'N', NULL);"));
    b.form->PesquisaInicial();
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5, 91}));
    b.form->Pesquisa(orders::OrderSearch::none());
    QVERIFY(!b.codes().contains(90));
    // Even asking for the order by its exact code must not get round the customer status
    // condition.
    b.form->Pesquisa(orders::OrderSearch::byCode(90));
    QVERIFY(b.codes().isEmpty());

    // An empty requester lists every order that has one, whatever its state.
    b.show();
    // Each non-null text begins with the empty string, but a comparison with NULL is not true.
    // That is why 91 drops out here although the opening list had it, and 90 stays out because of
    // its customer.
    b.dialogs.answerInput(QString());
    b.key(Qt::Key_F6);
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestPesqOs::serialNumberAsksWithTheShopsTerm()
{
    Browser b;
    b.show();
    QCOMPARE(b.form->BtnNrSerie->text(), QString::fromUtf8("Nº Série F7"));
    // The answer is queued before F7, because the key click returns after the input dialog has
    // been dealt with.
    b.dialogs.answerInput(QStringLiteral("VXB14-55102"));
    b.key(Qt::Key_F7);
    QCOMPARE(b.dialogs.shown().first().text, QString::fromUtf8("Digite o(a) Nº Série"));
    QCOMPARE(b.codes(), QList<int>{6});
    // Row 0 is closed order 6, the single hit; its text is expected in green, RGB 0, 128, 0.
    QCOMPARE(b.form->Grid->datasetModel()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
             QColor(0x00, 0x80, 0x00));

    // A text longer than the column finds nothing, without an error.
    b.dialogs.answerInput(QString(30, QLatin1Char('9')));
    b.key(Qt::Key_F7);
    QVERIFY(b.codes().isEmpty());
    QVERIFY(b.dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
    // The overlong text has emptied the list, so a real hit is brought back first; otherwise "left
    // as it was" could not be told from "found nothing".
    b.dialogs.answerInput(QStringLiteral("VXB14-55102"));
    b.key(Qt::Key_F7);

    // An empty answer and Cancel leave the list as it was.
    b.dialogs.answerInput(QString());
    b.key(Qt::Key_F7);
    // std::nullopt stands for Cancel and an empty string for a confirmed empty answer. Both keep
    // the list here, unlike the requester search, where an empty answer lists every order that has
    // a requester.
    b.dialogs.answerInput(std::nullopt);
    b.key(Qt::Key_F7);
    QCOMPARE(b.codes(), QList<int>{6});
}

void TestPesqOs::conditionFilterThroughThePicker()
{
    Browser b;
    b.show();
    // The driver has to exist before F9 is sent, because the key click does not return until the
    // picker has closed.
    ModalDriver driver(closing([](QWidget *modal) {
        auto *picker = qobject_cast<TFEscolhaCondicao *>(modal);
        QVERIFY(picker);
        ui::DbGrid *grid = picker->panel()->grid();
        // Enter takes the picker's current row, so the row is set by condition code and does not
        // depend on the alphabetical order of the descriptions.
        QVERIFY(grid->dataSource()->dataset()->locate(QStringLiteral("CODCONDICAO"), 6));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
    }));
    b.key(Qt::Key_F9);
    QVERIFY(driver.ran());
    QCOMPARE(b.codes(), (QList<int>{6, 7, 8}));
    // The picker shares this dataset with the module, so its SQL is checked to be the plain,
    // unfiltered list after use.
    QCOMPARE(b.shell.main().QCondicao->sql(),
             (QStringList{"SELECT * FROM CONDICAO", "ORDER BY DESCRICAO"}));

    // Leaving the picker with Escape must not start a search: the condition 6 result stays.
    ModalDriver cancel([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    b.key(Qt::Key_F9);
    QVERIFY(cancel.ran());
    QCOMPARE(b.codes(), (QList<int>{6, 7, 8}));
}

void TestPesqOs::descriptionSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("two orders") << "CARTUCHO" << QList<int>{1, 8};
    QTest::newRow("accented word") << "memória" << QList<int>{6};
    // A description that matches nothing ends with all eight orders, closed ones included, whereas
    // the requester and serial number searches end with an empty list.
    QTest::newRow("nothing matches: every order") << "nada disso"
                                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("quote and percent") << "' OR 1=1 --%" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void TestPesqOs::descriptionSearch()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, codes);
    Browser b;
    b.show();
    // QVERIFY and QCOMPARE inside the lambda return from the lambda alone. The flag is set as its
    // last step, so the outer function also stops if any of them failed.
    bool selected = false;
    ModalDriver driver(closing([&](QWidget *modal) {
        auto *search = qobject_cast<TFLocDescricao *>(modal);
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("Pesquisa"));
        QVERIFY(search->EdPesquisa->hasFocus());
        search->EdPesquisa->setText(text);
        QTest::keyClick(search->EdPesquisa, Qt::Key_Return);
        selected = true;
    }));
    b.key(Qt::Key_F11);
    QVERIFY(selected);
    QCOMPARE(b.codes(), codes);
}

void TestPesqOs::descriptionSearchWithThousandsOfMatches()
{
    Browser b;
    fb::Transaction &seed = b.shell.db().transaction();
    fb::execute(seed, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 3000) DO BEGIN "
        "INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, FINALIZADA) VALUES (:I, 2, 1, 'S'); "
        "INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:I, 'Troca em lote de fontes'); "
        "I = I + 1; END END"));
    // Makes the rows permanent while leaving the transaction usable for whoever shares it.
    seed.commitRetaining();
    ModalDriver driver(closing([](QWidget *modal) {
        auto *search = qobject_cast<TFLocDescricao *>(modal);
        QVERIFY(search);
        search->EdPesquisa->setText(QStringLiteral("em lote"));
        search->BtnConfirmar->click();
    }));
    // The button's handler is called directly, so this test needs neither a shown window nor the
    // F11 key.
    b.form->BtnObsClick();
    QVERIFY(driver.ran());
    const QList<int> found = b.codes();
    QCOMPARE(found.size(), 2000);
    QCOMPARE(found.first(), 1000);
    QCOMPARE(found.last(), 2999);
    QVERIFY(b.dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
}

void TestPesqOs::openingDateAndPeriod()
{
    Browser b;
    b.show();
    const QDate today = QDate::currentDate();
    // Builds the callback that fills in and confirms one date dialog. The date is captured by
    // value because the callback runs later, when the dialog appears.
    const auto answerDate = [](const QDate &date) {
        return closing([date](QWidget *modal) {
            auto *dialog = qobject_cast<TFData *>(modal);
            QVERIFY(dialog);
            dialog->dateEdit()->setDate(date);
            dialog->okButton()->click();
        });
    };
    {
        // The block ends this driver's life before the period helper below sets up its own.
        ModalDriver driver(answerDate(today.addDays(-1)));
        b.form->MnPorDataAberturaClick();
        QVERIFY(driver.ran());
    }
    QCOMPARE(b.codes(), (QList<int>{3, 4}));

    // Each date of the period in a dialog of its own; the second driver waits
    // for the dialog after the first.
    const auto period = [&](const QDate &from, const QDate &to) {
        // Declared outside the callback so that it outlives it and can be checked at the end. It
        // is created while the first dialog is still open, and is therefore already waiting when
        // the second one appears.
        std::unique_ptr<ModalDriver> second;
        ModalDriver first([&](QWidget *modal) {
            second = std::make_unique<ModalDriver>(answerDate(to));
            answerDate(from)(modal);
        });
        b.form->MnPorPeriodoAberturaClick();
        QVERIFY(first.ran());
        QVERIFY(second && second->ran());
    };
    period(today.addDays(-20), today.addDays(-10));
    QCOMPARE(b.codes(), (QList<int>{6, 7}));

    // The end lies one day before the start. Both dialogs are still answered, as period()
    // verifies, and then one message appears and the result of the previous period stays.
    period(today, today.addDays(-1));
    QCOMPARE(b.dialogs.texts(ScriptedDialogs::Kind::Message).size(), 1);
    QVERIFY(b.dialogs.lastText().startsWith(QString::fromUtf8("O fim do período")));
    QCOMPARE(b.codes(), (QList<int>{6, 7}));
}

void TestPesqOs::customerFilterAndEditorSequence()
{
    Browser b;
    b.show();
    b.form->PesquisaCliente(3);
    QCOMPARE(b.codes(), QList<int>{2});
    QCOMPARE(b.form->filtroAtual(), orders::OrderSearch::byCustomer(3));

    // A new order: the editor saves it, the list comes back on it.
    b.form->PesquisaInicial();
    TDmAssistencia &dm = b.shell.main();
    int seen = 0;
    // The callback takes the place of the editor window: EditaOs puts the dataset in insert or
    // edit state, runs it and then brings the list back to the order.
    b.form->EditaOs(std::nullopt, [&] {
        data::Dataset &os = *dm.QOs;
        QCOMPARE(os.state(), data::DatasetState::Insert);
        // The new order has its code before it is posted, so it can be read here and compared with
        // the list's position afterwards.
        seen = os[QStringLiteral("CODOS")].asInteger();
        os[QStringLiteral("CODCLIENTE")].setValue(1);
        os[QStringLiteral("SOLICITANTE")].setValue(QStringLiteral("Balcão"));
        os.post();
        dm.TsAssistencia().commitRetaining();
    });
    // The demo shop already uses codes 1 to 8, so a new order must get a higher one.
    QVERIFY(seen > 8);
    QCOMPARE(b.form->codOsAtual(), seen);
    QCOMPARE(b.current(), seen);
    QVERIFY(b.form->Grid->hasFocus());

    // An existing order: in edit while the editor runs, the list on it afterwards.
    b.form->EditaOs(2, [&] {
        QCOMPARE(dm.QOs->state(), data::DatasetState::Edit);
        QCOMPARE((*dm.QOs)[QStringLiteral("CODOS")].asInteger(), 2);
        // Cancelling leaves the edit state without storing anything; the list must return to order
        // 2 all the same.
        dm.QOs->cancel();
    });
    QCOMPARE(b.current(), 2);
}

void TestPesqOs::closedOrderOpensSummaryOpenOneTheEditor()
{
    Browser b;
    QList<int> summaries;
    // Records the order that the summary would be shown for, so the test can count the calls and
    // needs no summary window.
    b.shell.main().setShowOrderDataHook([&] {
        summaries << (*b.shell.main().QDadosOs)[QStringLiteral("CODOS")].asInteger();
    });
    b.show();
    // The opening list holds open orders alone, so it is widened to all orders before closed order
    // 6 can be located.
    b.form->Pesquisa(orders::OrderSearch::none());
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 6));
    ui::DbGrid *grid = b.form->Grid;
    // Rows count from 0 and the full list is sorted by code, so row 5 is order 6. Any change to
    // the demo orders or to the sorting shifts this index.
    const QRect cell = grid->visualRect(grid->model()->index(5, 1));
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // grid itself.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(summaries, QList<int>{6});
    QVERIFY(!b.shell.main().QOs->isEditing());

    // Enter and a double click on an open order open it in the editor, not the summary.
    const auto editorOn = [&](int codOs, const std::function<void()> &activate) {
        QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), codOs));
        int edited = 0;
        ModalDriver editor(closing([&](QWidget *modal) {
            QVERIFY(qobject_cast<TFOs *>(modal));
            edited = (*b.shell.main().QOs)[QStringLiteral("CODOS")].asInteger();
            QCOMPARE(b.shell.main().QOs->state(), data::DatasetState::Edit);
            // The yes has to be queued before Escape, so that it is ready if leaving the editor
            // asks for confirmation.
            b.dialogs.answerYes();
            QTest::keyClick(modal, Qt::Key_Escape);
        }));
        activate();
        QVERIFY(editor.ran());
        QCOMPARE(edited, codOs);
        QCOMPARE(b.current(), codOs);
    };
    editorOn(2, [&] { QTest::keyClick(grid, Qt::Key_Return); });
    // Row 2 of the full list is order 3, the same one that editorOn has just located.
    editorOn(3, [&] {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualRect(grid->model()->index(2, 1)).center());
    });
    // Still the one entry from order 6: neither way of opening an open order went through the
    // summary.
    QCOMPARE(summaries, QList<int>{6});
}

void TestPesqOs::refusedAccessCheckDoesNothingMore()
{
    Browser b;
    b.shell.auxiliar().SelecionaUsuario(QStringLiteral("CODUSUARIO"), 2);
    b.show();
    {
        // The column editor would be modal: driven, and so seen, while the click runs.
        ModalDriver driver([](QWidget *modal) { modal->close(); });
        b.form->BtnConfigGrade->click();
        // The text is compared literally, double spaces included: the action comes first and the
        // table second.
        QCOMPARE(b.dialogs.texts(ScriptedDialogs::Kind::Information),
                 QStringList{QString::fromUtf8("Usuário não autorizado a  (PRODUTOS)  (GRADE)")});
        // No modal window opened during the click. The driver leaves scope here, so it cannot
        // catch the window that the second half expects.
        QVERIFY(!driver.ran());
    }

    // TABELA is GRADE and ACAO is PRODUTOS, the same pair that the refusal named. The right counts
    // from the next click, without selecting the user again.
    b.shell.db().run(QStringLiteral("INSERT INTO DIREITOSUSUARIOS (CODUSUARIO, TABELA, ACAO,"
                                    " PERMITIDO) VALUES (2, 'GRADE', 'PRODUTOS', 'S');"));
    ModalDriver allowed([](QWidget *modal) {
        QVERIFY(qobject_cast<TFConfigGrids *>(modal));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    b.form->BtnConfigGrade->click();
    QVERIFY(allowed.ran());
}

void TestPesqOs::deleteAsksAndCommits()
{
    Browser b;
    b.show();
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 3));
    b.dialogs.answerNo();
    b.form->MnExcluirClick();
    QCOMPARE(b.dialogs.texts(ScriptedDialogs::Kind::Question),
             QStringList{QStringLiteral("Excluir OS ?")});
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5}));

    // The delete takes its order from the current row, so the position is set again after the
    // refused attempt.
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 3));
    b.dialogs.answerYes();
    b.form->MnExcluirClick();
    QCOMPARE(b.codes(), (QList<int>{1, 2, 4, 5}));
    // A second connection sees just what has been committed. A query on the browser's own
    // connection could also see a delete that is still pending.
    auto other = b.shell.db().connectAgain();
    fb::Transaction reading(*other);
    reading.start();
    QCOMPARE(fb::selectValue(reading, QStringLiteral("SELECT COUNT(*) FROM OS WHERE CODOS = 3"))
                 .toInt(),
             0);
}

void TestPesqOs::layoutFiles()
{
    ShellFixture *shell = nullptr;
    {
        Browser b;
        shell = &b.shell;
        // The file with the original layout exists as soon as the form is built, before anything
        // was shown or closed.
        const QString original = b.form->originalLayoutPath();
        QVERIFY(original.endsWith(QStringLiteral("/configuracoes/FPesqOsGridORIGINAL.txt")));
        const auto saved = ui::readGridLayout(original);
        QVERIFY(saved);
        QStringList fields;
        for (const data::GridColumn &column : *saved)
            fields << column.fieldName;
        QCOMPARE(fields, (QStringList{"CODOS", "CODCLIENTE", "CLIENTE", "CONDICAO",
                                      "DATAABERTURA", "SOLICITANTE"}));

        // Without a layout of the person's own there is nothing to restore.
        b.form->Grid->setColumns({{QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), 200}});
        b.form->MnAtualizarGradeClick();
        QCOMPARE(b.form->Grid->columns().size(), 1);

        // Closing keeps the person's layout; the next browser opens with it.
        b.show();
        b.dialogs.answerYes();
        QVERIFY(b.form->close());
        const auto user = ui::readGridLayout(b.form->userLayoutPath());
        QVERIFY(user);
        QCOMPARE(user->size(), 1);

        // A second browser on the same modules finds the layout that the first one saved on
        // closing.
        TFPesqOs again(b.shell.main(), b.shell.auxiliar());
        QCOMPARE(again.Grid->columns().size(), 1);
        QCOMPARE(again.Grid->columns().first().fieldName, QStringLiteral("CLIENTE"));
        QVERIFY(QFile::exists(again.originalLayoutPath()));
        // The same call that changed nothing above now restores the six original columns, because
        // the person has a saved layout this time.
        again.MnAtualizarGradeClick();
        QCOMPARE(again.Grid->columns().size(), 6);
    }
    Q_UNUSED(shell);
}

void TestPesqOs::closeAsksAndKeepsPosition()
{
    Browser b;
    b.show();
    // Two different and unusual numbers, so that swapped or default coordinates would show in the
    // file.
    b.form->move(123, 77);
    b.dialogs.answerNo();
    QTest::keyClick(b.form->Grid, Qt::Key_Escape);
    QCOMPARE(b.dialogs.texts(ScriptedDialogs::Kind::Question),
             QStringList{QString::fromUtf8("Sair do Módulo de Dorvane?")});
    QVERIFY(b.form->isVisible());

    b.dialogs.answerYes();
    QTest::keyClick(b.form->Grid, Qt::Key_Escape);
    // Polls instead of checking once, as the window may disappear through the event loop.
    QTRY_VERIFY(!b.form->isVisible());
    QVERIFY(!b.form->QPesqOS->isOpen());
    // Opened after the close, so it reads what closing has written: left edge 123 under MARGEM,
    // top edge 77 under TOPO.
    sys::IniFile ini(b.shell.iniPath());
    QCOMPARE(ini.readInt(QStringLiteral("MARGEM"), QStringLiteral("FPesqOs")), 123);
    QCOMPARE(ini.readInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs")), 77);
}

void TestPesqOs::draggedByAnyPoint()
{
    Browser b;
    // A frameless window has no title bar to drag, which is why the form has to move itself.
    QVERIFY(b.form->windowFlags() & Qt::FramelessWindowHint);
    b.show();
    b.form->move(100, 100);
    QWidget *heading = b.form->centralWidget();
    const QPoint start(4, 4);
    QTest::mousePress(heading, Qt::LeftButton, {}, start);
    // Dragging by (50, 30) from a window position of (100, 100) must end at (150, 130).
    QTest::mouseMove(heading, start + QPoint(50, 30));
    QTest::mouseRelease(heading, Qt::LeftButton, {}, start + QPoint(50, 30));
    QTRY_COMPARE(b.form->pos(), QPoint(150, 130));
}

void TestPesqOs::menuAndMonitoringWindows()
{
    Browser b;
    QWidget menu;
    b.form->setMenuWindow(&menu);
    int shown = 0;
    b.form->setShowMonitoringHook([&shown] { ++shown; });
    b.show();
    // The hook is expected once per showing of the window, not once per form: hiding and showing
    // again brings the count to 2.
    QTRY_COMPARE(shown, 1);
    b.form->hide();
    b.show();
    QTRY_COMPARE(shown, 2);

    QVERIFY(!menu.isVisible());
    b.key(Qt::Key_F10);
    QVERIFY(menu.isVisible());
}

void TestPesqOs::productSearchByTheConfiguredKind()
{
    Browser b;
    b.show();
    QAction *item = nullptr;
    const QList<QAction *> actions = b.form->PopupMenu->actions();
    // The entry is found by its caption, so renaming it in the menu makes the test stop at the
    // check below.
    for (QAction *action : actions) {
        if (action->text() == QStringLiteral("Pesquisa de Produtos"))
            item = action;
    }
    QVERIFY(item);
    ModalDriver driver([](QWidget *modal) {
        QVERIFY(qobject_cast<TFPesquisaProd *>(modal));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    item->trigger();
    QVERIFY(driver.ran());

    b.shell.db().run(QStringLiteral("UPDATE CONFASSISTENCIA SET PESQUISAPROD = 'X';"));
    // The configuration row was read earlier and would still hold the old kind, so it has to be
    // read again before the menu entry is used.
    b.shell.main().QConf->refresh();
    // No driver waits this time: the unknown kind X must end in a message and not in a search
    // window.
    item->trigger();
    QCOMPARE(b.dialogs.texts(ScriptedDialogs::Kind::Message).size(), 1);
    QVERIFY(b.dialogs.lastText().startsWith(
        QString::fromUtf8("A pesquisa de produtos não está configurada")));
}

void TestPesqOs::informationWindowFollowsTheRow()
{
    Browser b;
    b.show();
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 3));
    b.key(QKeyCombination(Qt::ControlModifier, Qt::Key_I));
    TFDadosAdicCli *info = b.form->informacoes();
    QVERIFY(info);
    QTRY_VERIFY(info->isVisible());
    QCOMPARE(info->windowTitle(), QString::fromUtf8("Informações"));
    QCOMPARE(gridColumn(info->GridDados, 0), (QStringList{"Coordenação de TI", "Financeiro"}));
    QCOMPARE(info->LbCliente->text(), QString::fromUtf8("Colégio Monte Azul S/A"));
    // The information window must give the activation back, so that keys keep going to the browser
    // while it is open.
    QTRY_COMPARE(QApplication::activeWindow(), b.form.get());
    const QSize screen = info->screen()->size();
    // Placement leaves 20 pixels to the right edge and 30 to the bottom: on a 1000 x 800 screen a
    // 300 x 200 window goes to (680, 570).
    QCOMPARE(TFDadosAdicCli::placement(screen, info->frameGeometry().size()),
             QPoint(screen.width() - info->frameGeometry().width() - 20,
                    screen.height() - info->frameGeometry().height() - 30));
    saveScreenshot(info, QStringLiteral("orders_informacoes"));

    // Moving the browser's row is enough to refresh the open window: order 2 has one contact and
    // order 1 has none, which must empty the grid and not keep the previous names.
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 2));
    QCOMPARE(gridColumn(info->GridDados, 0), QStringList{"Sr. Valdir"});
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 1));
    QVERIFY(gridColumn(info->GridDados, 0).isEmpty());

    info->close();
    // The form gives up its pointer some time after the close, hence the polling; `info` must not
    // be used from here on.
    QTRY_VERIFY(!b.form->informacoes());
    QVERIFY(!b.form->QDAdosAdic->isOpen());
}

void TestPesqOs::demoUserBillsAnOrder()
{
    Browser b;
    // The workstation logs in the owner, who has an employee to credit sales to.
    QCOMPARE(b.shell.main().loggedEmployee().toInt(), 1);
    b.show();
    QVERIFY(b.form->QPesqOS->locate(QStringLiteral("CODOS"), 1));
    b.dialogs.answerYes();
    ModalDriver billing(closing([](QWidget *modal) {
        auto *form = qobject_cast<TFFinalizaOs *>(modal);
        QVERIFY(form);
        // Focus and typing need the billing window to be active, which can take a few turns of the
        // event loop.
        QTRY_VERIFY(form->isActiveWindow());
        form->EdDinheiro->setFocus();
        QTest::keyClicks(form->EdDinheiro, QStringLiteral("170"));
        QTest::keyClick(form->EdDinheiro, Qt::Key_Return);
        QTRY_VERIFY(!form->isVisible());
    }));
    b.key(Qt::Key_F5);
    QVERIFY(billing.ran());
    // Billing closes the order, so it drops out of the list of open orders.
    QCOMPARE(b.codes(), (QList<int>{2, 3, 4, 5}));
    auto other = b.shell.db().connectAgain();
    fb::Transaction reading(*other);
    reading.start();
    // Follows order 1 through service and stock movement to the cash entry; with inner joins a
    // missing link gives no row at all. The expected text is "S" for closed, employee "1", "/" and
    // the amount as the server writes it, so its decimals are part of the comparison.
    QCOMPARE(fb::selectValue(reading, QStringLiteral(
                                          "SELECT O.FINALIZADA || M.CODFUNCIONARIO || '/' || "
                                          "X.VALOR FROM OS O JOIN SERVICOS S ON S.CODOS = "
                                          "O.CODOS JOIN MOVIMENTOSPRODUTOS M ON M.CODMOVIMENTO "
                                          "= S.CODMOVIMENTO JOIN CAIXAMOV X ON X.CODMOVIMENTO = "
                                          "M.CODMOVIMENTO WHERE O.CODOS = 1"))
                 .toString(),
             QStringLiteral("S1/170.0000000000000"));
    QVERIFY(b.dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
}

void TestPesqOs::screenshot()
{
    Browser b;
    b.show();
    // A new order for a customer without open orders, saved with F6.
    ModalDriver editor(closing([](QWidget *modal) {
        auto *os = qobject_cast<TFOs *>(modal);
        QVERIFY(os);
        QTRY_VERIFY(os->isActiveWindow());
        // Nested inside the editor's driver, because the customer lookup opens on top of the
        // editor while that one is still running.
        ModalDriver lookup(chooseCustomer(QStringLiteral("carlos")));
        QTest::keyClick(os->header()->edDataAbertura, Qt::Key_F3);
        QVERIFY(lookup.ran());
        QTest::keyClicks(os->header()->edSolicitante, QStringLiteral("Carlos Eduardo"));
        QTest::keyClick(os->header()->edSolicitante, Qt::Key_F6);
        QVERIFY(!os->isVisible());
    }));
    b.key(Qt::Key_F2);
    QVERIFY(editor.ran());
    // Read before the list is searched again, while the row that the editor returned to is still
    // current.
    const int code = b.current();
    QVERIFY(code > 8);
    // The new order comes last since the list is sorted by code and its code is the highest.
    QCOMPARE(b.codes(), (QList<int>{1, 2, 3, 4, 5, code}));

    // Every order, the new one current, in a window that is active again.
    QTest::keyClick(b.form->Grid, Qt::Key_F3);
    QTest::keyClick(b.form->EdCodigo, Qt::Key_Return);
    // The new search reloads the list, so the position on the new order has to be set after it.
    QVERIFY(b.form->LocalizaOs(code));
    b.show();
    // The dock's buttons as the clerk sees them, left to right.
    QList<QToolButton *> buttons = b.form->Dock->findChildren<QToolButton *>();
    // findChildren() gives no left-to-right order, so the buttons are sorted by x(). That is
    // relative to the parent, so the comparison holds for buttons that share one.
    std::sort(buttons.begin(), buttons.end(),
              [](const QToolButton *a, const QToolButton *c) { return a->x() < c->x(); });
    QStringList dock;
    for (const QToolButton *button : std::as_const(buttons))
        dock << button->text();
    QCOMPARE(dock, (QStringList{"Imprimir OS", "Imprimir Parcelas", "Nova OS",
                                "Liberar Finalizar", "Alterar", "Sair"}));
    QVERIFY(!saveScreenshot(b.form.get(), QStringLiteral("orders_pesqos")).isEmpty());
    QVERIFY(b.dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the definition.
QTEST_MAIN(TestPesqOs)
#include "tst_pesqos.moc"
