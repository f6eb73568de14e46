/*
 * Operates the catalog search forms, their edit dialogs, the condition chooser and the simple
 * tables as a user would, by keys and clicks, and checks grid, focus, dataset state and messages.
 * Tests that save, cancel or delete go on to read the table through a second connection, after the
 * forms are gone and the first connection is closed. Modal dialogs run inside the call that opens
 * them, so a ModalDriver holding the user's next steps has to exist before that call. Apart from
 * the screenshots, which use demo content, every run starts from its own Fixture.
 */
#include "catalogs/CatalogEditForm.h"
#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/UCaDTabSimples.h"
#include "catalogs/UEquipamentos.h"
#include "catalogs/UEscolhaCondicao.h"
#include "catalogs/UMO.h"
#include "catalogs/UPesqCondicao.h"
#include "catalogs/UPesqEquipamento.h"
#include "catalogs/UPesqMO.h"
#include "catalogs/UPesqMarcas.h"
#include "catalogs/UPesqModelo.h"
#include "catalogs/UPesqTabSimples.h"

#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/WidgetSteps.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFormLayout>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The rows are chosen to tell cases apart. Two devices begin with "impressora" in different case
// and a third has it at the end; 'Não liga' exists under both DEFEITOS and OUTROS, so a search
// that loses the kind shows up. User 7 lacks full access and has a single right, to change simple
// tables. Generators restart at 100, clear of the seeded codes.
const char *kSeed = R"(
INSERT INTO CONFASSISTENCIA (CODCONF, EQUIPAMENTO, CODFILIAL) VALUES (1, 'Aparelho', 1);
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (1, 'Impressora');
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (2, 'IMPRESSORA a laser');
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (3, 'Cabo de impressora');
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (4, '50% Monitor');
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (5, 'Notebook');
INSERT INTO MARCA (CODMARCA, DESCRICAO) VALUES (1, 'Tecnobras');
INSERT INTO MODELO (CODMODELO, DESCRICAO) VALUES (1, 'VX Book 14');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (1, 'Em análise');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (2, 'Entregue');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (3, 'Em manutenção');
INSERT INTO MAODEOBRA (CODMO, DESCRICAO, VALOR) VALUES (1, 'Diagnóstico', 40);
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO) VALUES (1, 'Não liga', 'DEFEITOS');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO)
    VALUES (2, 'Não imprime', 'DEFEITOS');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO)
    VALUES (3, 'Tela quebrada', 'DEFEITOS');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO) VALUES (4, 'Não liga', 'OUTROS');
INSERT INTO USUARIOS (CODUSUARIO, LOGIN, ACESSOTOTAL) VALUES (7, 'CAIXA', 'N');
INSERT INTO DIREITOSUSUARIOS (CODDIREITO, CODUSUARIO, TABELA, ACAO, PERMITIDO)
    VALUES (1, 7, 'TABELAS SIMPLES', 'ALTERAR', 'S');
ALTER SEQUENCE GEN_EQUIPAMENTOS RESTART WITH 100;
ALTER SEQUENCE GEN_MAODEOBRA RESTART WITH 100;
ALTER SEQUENCE GEN_TABELASSIMPLES RESTART WITH 100;
)";

/// A fresh database with the seed, both data modules connected and scripted
/// message boxes.
struct Fixture
{
    // Declared first and so destroyed last, after the data modules that are connected to it.
    TestDatabase db;
    TDmAssistencia dm;
    // A pointer, so that it can be built after dm is connected and dropped early by committed().
    std::unique_ptr<TDmAuxiliar> aux;
    ScriptedDialogs dialogs;

    Fixture()
    {
        db.run(QString::fromUtf8(kSeed));
        dm.connectTo(db.connectParams());
        aux = std::make_unique<TDmAuxiliar>(dm);
        aux->setMessageHook([](const QString &text) { ui::dialogs().information(text); });
    }

    /// What another connection sees once this one is closed.
    QVariant committed(const QString &sql)
    {
        // The order is fixed: aux was built on dm and goes first, then dm disconnects, and only
        // then does the second connection look. Work that was never committed is gone by that
        // point. The fixture is spent afterwards, with aux null and dm disconnected, so callers
        // let their forms go out of scope first and make this their last step.
        aux.reset();
        dm.disconnect();
        auto again = db.connectAgain();
        // Declared after the connection, so the transaction ends before the connection it uses is
        // closed.
        fb::Transaction transaction(*again);
        transaction.start();
        return fb::selectValue(transaction, sql);
    }
};

using SearchFactory = std::function<CatalogSearchForm *(TDmAssistencia &)>;

// Wraps the constructor of one form type, so that test rows and maps can hold different forms as
// the same kind of value. The function returns a new object, and the caller owns it.
template<typename Form>
SearchFactory factory()
{
    return [](TDmAssistencia &dm) { return new Form(dm); };
}

} // namespace

// Lets a SearchFactory travel as a test data column through addColumn and QFETCH. The macro has to
// stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(SearchFactory)

class TestCatalogForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void searchBeginsWith_data();
    void searchBeginsWith();
    void searchFocus();
    void f5DoesNothing_data();
    void f5DoesNothing();
    void editEscapeLeavesCatalog_data();
    void editEscapeLeavesCatalog();
    void editSaveIsDurable();
    void editSaveRefusedStaysInEdit();
    void blankDescriptionIsRefused_data();
    void blankDescriptionIsRefused();
    void closingShowsWholeCatalog();
    void equipmentTitleIsConfiguredTerm();
    void chooseCondition();
    void simpleTableSearchKeepsKind();
    void simpleTableNewIsDurable();
    void simpleTableDeleteAfterQuestion_data();
    void simpleTableDeleteAfterQuestion();
    void simpleTableAccessRefused();
    void simpleTableAccessCheckFailing();
    void simpleTableEditClose_data();
    void simpleTableEditClose();
    void captionKeysClickTheirButtons_data();
    void captionKeysClickTheirButtons();
    void screenshots();

private:
    // Holds the paths given to the program through the environment, and removes itself when the
    // test object is destroyed.
    QTemporaryDir m_dir;
};

void TestCatalogForms::initTestCase()
{
    // Checked first, because the paths below are meaningless if the directory could not be
    // created.
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

// The found lists are compared in order as well as in content, so they also fix the sorting by
// description: "50% Monitor" comes first, and "IMPRESSORA a laser" precedes "Impressora".
void TestCatalogForms::searchBeginsWith_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    // "Cabo de impressora" contains the text but does not begin with it, so it must be absent.
    QTest::newRow("letters at the start, any case")
        << "imp" << QStringList{"IMPRESSORA a laser", "Impressora"};
    // The trailing space counts: "IMPRESSORA " matches "IMPRESSORA a laser" but not plain
    // "Impressora".
    QTest::newRow("upper case typed") << "IMPRESSORA " << QStringList{"IMPRESSORA a laser"};
    QTest::newRow("percent is a letter, not a wildcard") << "50%" << QStringList{"50% Monitor"};
    QTest::newRow("quote is plain text") << "O'" << QStringList{};
    QTest::newRow("empty shows all")
        << "" << QStringList{"50% Monitor", "Cabo de impressora", "IMPRESSORA a laser",
                             "Impressora", "Notebook"};
}

// Types the text, presses Enter and reads the description column of the grid. The empty row types
// nothing, so there Enter alone must list all five devices.
void TestCatalogForms::searchBeginsWith()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    Fixture f;
    TFPesqEquipamento form(f.dm);
    showActive(&form);
    QTest::keyClicks(form.panel()->searchBox(), typed);
    QTest::keyClick(form.panel()->searchBox(), Qt::Key_Return);
    QCOMPARE(gridColumn(form.panel()->grid(), 1), found);
    QVERIFY(f.dialogs.shown().isEmpty());
}

// Follows the focus through a search: the box has it on opening, F3 selects the text already there
// so that new typing replaces it, and Enter with a match hands the focus to the grid.
void TestCatalogForms::searchFocus()
{
    Fixture f;
    TFPesqMarcas form(f.dm);
    showActive(&form);
    QLineEdit *box = form.panel()->searchBox();
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClicks(box, QStringLiteral("zz"));
    QTest::keyClick(box, Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), QStringLiteral("zz"));

    // "tec" matches the seeded brand "Tecnobras", so the grid has a row to receive the focus.
    box->setText(QStringLiteral("tec"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.panel()->grid());
}

void TestCatalogForms::f5DoesNothing_data()
{
    QTest::addColumn<SearchFactory>("make");
    QTest::newRow("equipment") << factory<TFPesqEquipamento>();
    QTest::newRow("brands") << factory<TFPesqMarcas>();
    QTest::newRow("models") << factory<TFPesqModelo>();
    QTest::newRow("conditions") << factory<TFPesqCondicao>();
    QTest::newRow("labour") << factory<TFPesqMO>();
}

// Presses F5 on the grid and checks that nothing came of it: no dialog, the form still visible,
// the dataset in browse state and the same number of rows.
void TestCatalogForms::f5DoesNothing()
{
    QFETCH(SearchFactory, make);
    Fixture f;
    std::unique_ptr<CatalogSearchForm> form(make(f.dm));
    showActive(form.get());
    const int rows = form->dataset().recordCount();
    // Closes any dialog that does appear, so an unexpected one fails the ran() check below instead
    // of blocking the test.
    ModalDriver driver([](QWidget *modal) { modal->close(); });
    QTest::keyClick(form->panel()->grid(), Qt::Key_F5);
    QCoreApplication::processEvents(); // anything the key left for later
    QVERIFY(!driver.ran());
    QVERIFY(form->isVisible());
    QCOMPARE(form->dataset().state(), data::DatasetState::Browse);
    QCOMPARE(form->dataset().recordCount(), rows);
    QVERIFY(f.dialogs.shown().isEmpty());
}

// Both commands share one expectation: after Escape the table is as it was, whether a new entry or
// an existing one was being worked on.
void TestCatalogForms::editEscapeLeavesCatalog_data()
{
    QTest::addColumn<Qt::Key>("command");
    QTest::newRow("new entry") << Qt::Key_F2;
    QTest::newRow("change entry") << Qt::Key_F4;
}

// Alters both the description and the value before pressing Escape in the value field, so a cancel
// that lost sight of either field would be noticed.
void TestCatalogForms::editEscapeLeavesCatalog()
{
    QFETCH(Qt::Key, command);
    // The inner block destroys the form before committed() takes the data modules away.
    Fixture f;
    {
        TFPesqMO form(f.dm);
        showActive(&form);
        ModalDriver driver(closing([](QWidget *modal) {
            auto edit = qobject_cast<TFMO *>(modal);
            QVERIFY(edit);
            QCOMPARE(QApplication::focusWidget(), edit->descricao());
            const auto *fields = edit->findChild<QFormLayout *>();
            QVERIFY(fields);
            // Finds the caption through the form layout, which also proves that the label belongs
            // to the value field and not merely that such a text exists.
            const auto *caption = qobject_cast<QLabel *>(fields->labelForField(edit->valor()));
            QVERIFY(caption);
            QCOMPARE(caption->text(), QString::fromUtf8("Sugestão de Valor"));
            QTest::keyClicks(edit->descricao(), QStringLiteral(" rapido"));
            edit->valor()->setFocus();
            QTest::keyClicks(edit->valor(), QStringLiteral("99"));
            QTest::keyClick(edit->valor(), Qt::Key_Escape);
        }));
        QTest::keyClick(form.panel()->searchBox(), command);
        QVERIFY(driver.ran());
        QCOMPARE(f.dm.QMaodeObra->state(), data::DatasetState::Browse);
        QCOMPARE(gridColumn(form.panel()->grid(), 1), QStringList{"Diagnóstico"});
    }
    // Folds two checks into one text: the number of rows, then how many still hold the original
    // data. "1/1" is untouched; an added row would give "2/1" and a changed one "1/0".
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) || '/' || SUM(IIF(DESCRICAO = "
                                        "'Diagnóstico' AND VALOR = 40, 1, 0)) FROM MAODEOBRA"))
                 .toString(),
             QStringLiteral("1/1"));
}

// Creates an entry with Enter alone: the first press moves from the description to the value, the
// second saves. The amount is typed with a point and must arrive as 150.5.
void TestCatalogForms::editSaveIsDurable()
{
    Fixture f;
    {
        TFPesqMO form(f.dm);
        showActive(&form);
        ModalDriver driver(closing([](QWidget *modal) {
            auto edit = qobject_cast<TFMO *>(modal);
            QVERIFY(edit);
            QTest::keyClicks(edit->descricao(), QStringLiteral("Troca de tela"));
            QTest::keyClick(edit->descricao(), Qt::Key_Return); // moves on to the value
            QCOMPARE(QApplication::focusWidget(), edit->valor());
            QTest::keyClicks(edit->valor(), QStringLiteral("150.5"));
            QTest::keyClick(edit->valor(), Qt::Key_Return); // saves
        }));
        QTest::keyClick(form.panel()->searchBox(), Qt::Key_F2);
        QVERIFY(driver.ran());
        // Joined into one string so that a failure prints the unexpected messages instead of just
        // a differing count.
        QCOMPARE(f.dialogs.texts().join(u'|'), QString());
        QCOMPARE(gridColumn(form.panel()->grid(), 1),
                 (QStringList{"Diagnóstico", "Troca de tela"}));
    }
    // The condition CODMO > 0 makes the query fail to find an entry that was saved without a
    // proper code.
    QCOMPARE(f.committed(QStringLiteral("SELECT VALOR FROM MAODEOBRA "
                                        "WHERE DESCRICAO = 'Troca de tela' AND CODMO > 0"))
                 .toDouble(),
             150.5);
}

// Covers a save that passes the form but is refused by the database. The form must stay open with
// its text and the dataset must remain in editing, so nothing typed is lost.
void TestCatalogForms::editSaveRefusedStaysInEdit()
{
    Fixture f;
    // The extra constraint gives the database a reason to refuse one particular description. Its
    // name is looked for in the error, which proves that the reason reaches the user.
    f.db.run(QStringLiteral("ALTER TABLE MARCA ADD CONSTRAINT CK_MARCA_TESTE "
                            "CHECK (DESCRICAO <> 'Recusada');"));
    TFPesqMarcas form(f.dm);
    showActive(&form);
    ModalDriver driver(closing([&f](QWidget *modal) {
        auto edit = qobject_cast<CatalogEditForm *>(modal);
        QVERIFY(edit);
        QTest::keyClicks(edit->descricao(), QStringLiteral("Recusada"));
        QTest::keyClick(edit->descricao(), Qt::Key_F6);
        const QStringList errors = f.dialogs.texts(ScriptedDialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("CK_MARCA_TESTE")),
                 qPrintable(errors.first()));
        QVERIFY(edit->isVisible());
        QVERIFY(f.dm.QMarcas->isEditing());
        QCOMPARE(edit->descricao()->text(), QStringLiteral("Recusada"));
        // Gives up the refused entry. This ends the modal dialog, so the F2 key press below can
        // return and the grid can be checked for the one original brand.
        QTest::keyClick(edit->descricao(), Qt::Key_Escape);
    }));
    QTest::keyClick(form.panel()->searchBox(), Qt::Key_F2);
    QVERIFY(driver.ran());
    QCOMPARE(gridColumn(form.panel()->grid(), 1), QStringList{"Tecnobras"});
}

// Six tables with three rows each make 18 cases: a new entry left empty, a new entry of spaces,
// and an existing entry overwritten with a space.
void TestCatalogForms::blankDescriptionIsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<Qt::Key>("command");
    QTest::addColumn<QString>("typed");
    const QStringList tables{"EQUIPAMENTOS", "MARCA", "MODELO", "CONDICAO", "MAODEOBRA",
                             "TABELASSIMPLES"};
    for (const QString &table : tables) {
        const QByteArray name = table.toLatin1();
        QTest::addRow("%s new, empty", name.data()) << table << Qt::Key_F2 << QString();
        QTest::addRow("%s new, blank", name.data()) << table << Qt::Key_F2 << "   ";
        QTest::addRow("%s change, blank", name.data()) << table << Qt::Key_F4 << " ";
    }
}

// Tries to save a blank description twice, with F6 and with Enter, then cancels. The table must
// read the same through a second connection as it did at the start.
void TestCatalogForms::blankDescriptionIsRefused()
{
    QFETCH(QString, table);
    QFETCH(Qt::Key, command);
    QFETCH(QString, typed);
    Fixture f;
    // Yields the row count and the number of blank descriptions. MARCA starts as "1/0"; a blank
    // new entry would make it "2/1" and a blanked existing one "1/1". Comparing with the earlier
    // result, not a constant, lets tables of different sizes share the check.
    const QString count = QStringLiteral("SELECT COUNT(*) || '/' || SUM(IIF(COALESCE("
                                         "TRIM(DESCRICAO), '') = '', 1, 0)) FROM %1")
                              .arg(table);
    const QString before = fb::selectValue(f.dm.TSCadSimples(), count).toString();
    {
        // QDialog serves as the common type, because the simple tables' form is made in a
        // different way from the five that come out of the map.
        std::unique_ptr<QDialog> search;
        data::Dataset *dataset = nullptr;
        if (table == QLatin1String("TABELASSIMPLES")) {
            f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
            search = std::make_unique<TFPesqTabSimples>(*f.aux, QStringLiteral("DEFEITOS"),
                                                        QStringLiteral("Defeitos"));
            dataset = f.aux->QTabelasSimples;
        } else {
            // The names must match those in the data function: value() returns an empty function
            // for an unknown name, and calling that throws.
            const QMap<QString, SearchFactory> forms{
                {"EQUIPAMENTOS", factory<TFPesqEquipamento>()},
                {"MARCA", factory<TFPesqMarcas>()},
                {"MODELO", factory<TFPesqModelo>()},
                {"CONDICAO", factory<TFPesqCondicao>()},
                {"MAODEOBRA", factory<TFPesqMO>()}};
            auto *form = forms.value(table)(f.dm);
            dataset = &form->dataset();
            search.reset(form);
        }
        showActive(search.get());
        ModalDriver driver(closing([&](QWidget *modal) {
            auto *edit = qobject_cast<CatalogEditForm *>(modal);
            QVERIFY(edit);
            // Clears the old description when F4 opened an existing entry; for a new one there is
            // nothing to remove.
            edit->descricao()->selectAll();
            QTest::keyClick(edit->descricao(), Qt::Key_Backspace);
            if (!typed.isEmpty())
                QTest::keyClicks(edit->descricao(), typed);
            QTest::keyClick(edit->descricao(), Qt::Key_F6);
            QCOMPARE(f.dialogs.texts(), QStringList{"Informe a descrição."});
            QVERIFY(edit->isVisible());
            QVERIFY(dataset->isEditing());
            QCOMPARE(edit->descricao()->text(), typed);
            // Enter, the other way to save, is refused the same way.
            QTest::keyClick(edit->valor() ? static_cast<QWidget *>(edit->valor())
                                          : edit->descricao(),
                            Qt::Key_Return);
            // The Enter above went to the last field of the form, the value where there is one,
            // since Enter in the description would merely move on. A second message proves that
            // this press also tried to save.
            QCOMPARE(f.dialogs.texts().size(), 2);
            QVERIFY(edit->isVisible());
            QTest::keyClick(edit->descricao(), Qt::Key_Escape);
        }));
        // Sent to the form itself and not to the search box, so the command has to work without
        // help from a particular field.
        QTest::keyClick(search.get(), command);
        QVERIFY(driver.ran());
        QVERIFY(!dataset->isEditing());
    }
    QCOMPARE(f.committed(count).toString(), before);
}

// The dataset belongs to the data module and outlives the form. Closing must therefore undo the
// form's filter, or later users of the dataset would see one device instead of five.
void TestCatalogForms::closingShowsWholeCatalog()
{
    Fixture f;
    {
        TFPesqEquipamento form(f.dm);
        showActive(&form);
        form.panel()->searchBox()->setText(QStringLiteral("note"));
        QTest::keyClick(form.panel()->searchBox(), Qt::Key_Return);
        QCOMPARE(f.dm.QEquipamentos->recordCount(), 1);
        QTest::keyClick(form.panel()->grid(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }
    QCOMPARE(f.dm.QEquipamentos->recordCount(), 5);
}

// The window title comes from the EQUIPAMENTO setting, seeded as "Aparelho", for both the search
// and the edit form. With an empty setting the search form falls back to "Equipamentos".
void TestCatalogForms::equipmentTitleIsConfiguredTerm()
{
    Fixture f;
    TFPesqEquipamento search(f.dm);
    QCOMPARE(search.windowTitle(), QStringLiteral("Aparelho"));
    TFEquipamentos edit(f.dm);
    QCOMPARE(edit.windowTitle(), QStringLiteral("Aparelho"));

    fb::execute(f.dm.TSCadSimples(),
                QStringLiteral("UPDATE CONFASSISTENCIA SET EQUIPAMENTO = ''"));
    // The configuration dataset already holds the old row, so it is read again before another form
    // asks for the title.
    f.dm.QConf->refresh();
    QCOMPARE(TFPesqEquipamento(f.dm).windowTitle(), QStringLiteral("Equipamentos"));
}

// Goes through the three ways out of the chooser: picking a row, leaving with Escape, and
// confirming when the list is empty. The last two must return no choice.
void TestCatalogForms::chooseCondition()
{
    Fixture f;
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFEscolhaCondicao *>(modal);
            QVERIFY(form);
            QCOMPARE(form->windowTitle(), QStringLiteral("Condição"));
            // "em m" singles out "Em manutenção", code 3; "Em análise" and "Entregue" do not begin
            // with it. The first Enter searches and moves to the grid, the second one picks the
            // row.
            QTest::keyClicks(form->panel()->searchBox(), QStringLiteral("em m"));
            QTest::keyClick(form->panel()->searchBox(), Qt::Key_Return);
            QTest::keyClick(form->panel()->grid(), Qt::Key_Return);
        }));
        // Does not return until the dialog is closed, which is why the driver above had to be in
        // place first.
        const auto chosen = TFEscolhaCondicao::escolher(f.dm);
        QVERIFY(chosen);
        QCOMPARE(chosen->codCondicao, 3);
        QCOMPARE(chosen->descricao, QStringLiteral("Em manutenção"));
        // All three conditions are back, so the search made inside the dialog does not linger in
        // the shared dataset.
        QCOMPARE(f.dm.QCondicao->recordCount(), 3);
    }
    {
        ModalDriver driver(closing([](QWidget *modal) {
            // Goes to whichever widget has the focus, as a real key press would, so the test does
            // not depend on where the dialog puts it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!modal->isVisible());
        }));
        QVERIFY(!TFEscolhaCondicao::escolher(f.dm));
        QVERIFY(driver.ran());
    }
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFEscolhaCondicao *>(modal);
            QTest::keyClicks(form->panel()->searchBox(), QStringLiteral("xyz"));
            QTest::keyClick(form->panel()->searchBox(), Qt::Key_Return);
            form->btnConfirmar()->click();
        }));
        QVERIFY(!TFEscolhaCondicao::escolher(f.dm)); // OK on an empty list chooses nothing
        QCOMPARE(f.dm.QCondicao->recordCount(), 3);
    }
}

// Checks that searching and closing both stay within the kind that was opened. The fourth seeded
// entry has the same description as the first but another kind, and must not turn up at any step.
void TestCatalogForms::simpleTableSearchKeepsKind()
{
    Fixture f;
    f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    TFPesqTabSimples form(*f.aux, QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
    showActive(&form);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(gridColumn(form.panel()->grid(), 1),
             (QStringList{"Não imprime", "Não liga", "Tela quebrada"}));

    // Upper case with an accented letter must still match 'Não liga'. Comparing codes instead of
    // descriptions separates entry 1 from entry 4, whose text is identical.
    form.panel()->searchBox()->setText(QStringLiteral("NÃO L"));
    QTest::keyClick(form.panel()->searchBox(), Qt::Key_Return);
    QCOMPARE(gridColumn(form.panel()->grid(), 0), QStringList{"1"});
    QCOMPARE(QApplication::focusWidget(), form.panel()->grid());

    QTest::keyClick(form.panel()->grid(), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), form.panel()->searchBox());
    QCOMPARE(form.panel()->searchBox()->selectedText(), QStringLiteral("NÃO L"));

    form.close();
    // Closing drops the search but not the kind: three entries, not the four in the table.
    QCOMPARE(f.aux->QTabelasSimples->recordCount(), 3);
}

// Two modal dialogs are nested here: the list opened by MostraTabelaSimples and the edit form
// opened from it by F2. The inner driver is created inside the outer callback, while the list is
// already running, and before the key that needs it.
void TestCatalogForms::simpleTableNewIsDurable()
{
    Fixture f;
    // Done before MostraTabelaSimples is called on the data module, which is expected to bring up
    // this form.
    TFPesqTabSimples::install(*f.aux);
    ModalDriver outer(closing([&f](QWidget *modal) {
        auto form = qobject_cast<TFPesqTabSimples *>(modal);
        QVERIFY(form);
        ModalDriver inner(closing([](QWidget *modal) {
            auto edit = qobject_cast<TFCaDTabSimples *>(modal);
            QVERIFY(edit);
            QCOMPARE(edit->windowTitle(), QStringLiteral("Defeitos"));
            QTest::keyClicks(edit->descricao(), QStringLiteral("Sem imagem"));
            QTest::keyClick(edit->descricao(), Qt::Key_Return);
        }));
        QTest::keyClick(form->panel()->searchBox(), Qt::Key_F2);
        QVERIFY(inner.ran());
        QCOMPARE(f.dialogs.texts().join(u'|'), QString());
        // Ends the outer dialog, so that MostraTabelaSimples returns and the result can be
        // checked.
        form->btnSair()->click();
    }));
    f.aux->MostraTabelaSimples(QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
    QVERIFY(outer.ran());
    // The kind was never typed in the edit form, so finding DEFEITOS here shows that the new entry
    // took it from the list it was created in.
    QCOMPARE(f.committed(QStringLiteral("SELECT TIPO FROM TABELASSIMPLES "
                                        "WHERE DESCRICAO = 'Sem imagem'"))
                 .toString(),
             QStringLiteral("DEFEITOS"));
}

// Three defects are seeded, so a confirmed delete leaves two and a declined one leaves all three.
void TestCatalogForms::simpleTableDeleteAfterQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("left");
    QTest::newRow("yes deletes") << true << 2;
    QTest::newRow("no keeps") << false << 3;
}

void TestCatalogForms::simpleTableDeleteAfterQuestion()
{
    QFETCH(bool, yes);
    QFETCH(int, left);
    Fixture f;
    // The answer is scripted before Ctrl+Delete, because the question is asked while that key
    // press is being handled.
    yes ? f.dialogs.answerYes() : f.dialogs.answerNo();
    {
        f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
        TFPesqTabSimples form(*f.aux, QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
        showActive(&form);
        form.panel()->grid()->setFocus();
        QTest::keyClick(form.panel()->grid(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Question),
                 QStringList{"Excluir Arquivo?"});
        QCOMPARE(f.dialogs.shown().first().caption, QStringLiteral("Atenção"));
        QCOMPARE(gridColumn(form.panel()->grid(), 0).size(), left);
    }
    // Counts through a second connection, so a row removed from the grid without a commit would
    // still be counted here.
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM TABELASSIMPLES "
                                        "WHERE TIPO = 'DEFEITOS'"))
                 .toInt(),
             left);
}

// User 7 may change simple tables but not add to them. F2 must be refused with a message and leave
// the dataset in browse state, while F4 opens the edit form.
void TestCatalogForms::simpleTableAccessRefused()
{
    Fixture f;
    f.aux->SelecionaUsuario(QStringLiteral("CODUSUARIO"), 7);
    f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    TFPesqTabSimples form(*f.aux, QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
    showActive(&form);

    {
        // Kept in a block of its own, so this driver is gone before the next one is set up for the
        // dialog that is expected to open.
        ModalDriver never([](QWidget *modal) { modal->close(); });
        QTest::keyClick(form.panel()->searchBox(), Qt::Key_F2);
        QCOMPARE(f.dialogs.texts(),
                 QStringList{"Usuário não autorizado a  (Cadastrar)  (Tabelas Simples)"});
        QCOMPARE(f.aux->QTabelasSimples->state(), data::DatasetState::Browse);
        QCOMPARE(gridColumn(form.panel()->grid(), 0).size(), 3);
        QCoreApplication::processEvents(); // anything the key left for later
        QVERIFY(!never.ran());
    }

    // The same user may change entries.
    ModalDriver edit([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QTest::keyClick(form.panel()->grid(), Qt::Key_F4);
    QVERIFY(edit.ran());
    // Still the single message from the refused F2, so the permitted F4 added none.
    QCOMPARE(f.dialogs.shown().size(), 1);
}

// Removes the stored procedure behind the access check, so the check itself fails. New and change
// must then both be refused with an error naming the procedure, and the form must remain usable.
void TestCatalogForms::simpleTableAccessCheckFailing()
{
    Fixture f;
    f.db.run(QStringLiteral("DROP PROCEDURE SPVERIFICAACESSO;"));
    f.aux->SelecionaUsuario(QStringLiteral("CODUSUARIO"), 7);
    f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    TFPesqTabSimples form(*f.aux, QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
    showActive(&form);

    // A check that cannot be answered refuses, and says why.
    ModalDriver never([](QWidget *modal) { modal->close(); });
    QTest::keyClick(form.panel()->searchBox(), Qt::Key_F2);
    QTest::keyClick(form.panel()->grid(), Qt::Key_F4);
    const QStringList errors = f.dialogs.texts(ScriptedDialogs::Kind::Error);
    QCOMPARE(errors.size(), 2);
    for (const QString &error : errors)
        QVERIFY2(error.contains(QStringLiteral("SPVERIFICAACESSO")), qPrintable(error));
    QCOMPARE(f.aux->QTabelasSimples->state(), data::DatasetState::Browse);
    QCoreApplication::processEvents(); // anything the key left for later
    QVERIFY(!never.ran());

    // A search still has to work after the two failed checks, which shows that they did not leave
    // the form or its dataset unable to read.
    form.panel()->searchBox()->setText(QStringLiteral("Tela"));
    QTest::keyClick(form.panel()->searchBox(), Qt::Key_Return);
    QCOMPARE(gridColumn(form.panel()->grid(), 1), QStringList{"Tela quebrada"});
}

// An answer of -1 means that none is scripted, as Escape must not ask. The stored column is the
// description in the database at the end; the added "!" survives in the Yes row alone.
void TestCatalogForms::simpleTableEditClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("stored");

    QTest::newRow("Esc cancels without asking")
        << "esc" << -1 << false << false << "Tela quebrada";
    QTest::newRow("close, Yes saves")
        << "close" << int(ui::Dialogs::Answer::Yes) << true << false << "Tela quebrada!";
    QTest::newRow("close, No cancels")
        << "close" << int(ui::Dialogs::Answer::No) << true << false << "Tela quebrada";
    QTest::newRow("close, Cancel stays")
        << "close" << int(ui::Dialogs::Answer::Cancel) << true << true << "Tela quebrada";
}

// Opens the edit form directly on entry 3, appends one character and leaves by Escape or by
// closing the window. It then compares the questions asked, whether form and dataset are still
// active, and the stored text.
void TestCatalogForms::simpleTableEditClose()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stillOpen);
    QFETCH(QString, stored);

    Fixture f;
    // The value -1 matches no case, so the Escape row runs without a prepared answer.
    switch (answer) {
    case int(ui::Dialogs::Answer::Yes): f.dialogs.answerYes(); break;
    case int(ui::Dialogs::Answer::No): f.dialogs.answerNo(); break;
    case int(ui::Dialogs::Answer::Cancel): f.dialogs.answerCancel(); break;
    }
    f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    data::Dataset &table = *f.aux->QTabelasSimples;
    // Positions on entry 3, "Tela quebrada", and starts editing before the form exists, because
    // here the test takes the place of the list that would normally open it.
    QVERIFY(table.locate(QStringLiteral("CODTABELASIMPLES"), 3));
    table.edit();
    {
        TFCaDTabSimples edit(table, *table.transaction(), QStringLiteral("Defeitos"));
        showActive(&edit);
        QCOMPARE(QApplication::focusWidget(), edit.descricao());
        // Moves the cursor to the end without selecting, so that "!" is added to the text instead
        // of replacing it.
        edit.descricao()->end(false);
        QTest::keyClicks(edit.descricao(), QStringLiteral("!"));
        if (how == QLatin1String("esc")) {
            QTest::keyClick(edit.descricao(), Qt::Key_Escape);
        } else {
            edit.close();
        }
        QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::QuestionYesNoCancel).size(),
                 asked ? 1 : 0);
        if (asked) {
            QCOMPARE(f.dialogs.lastText(),
                     QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"));
        }
        // An open form and a dataset in editing go together: after Cancel both must remain, and in
        // the other rows both must have ended.
        QCOMPARE(edit.isVisible(), stillOpen);
        QCOMPARE(table.isEditing(), stillOpen);
        // After Cancel the edit is still pending. Escape abandons it before the form is destroyed,
        // so the stored text has to be the old one.
        if (stillOpen)
            QTest::keyClick(edit.descricao(), Qt::Key_Escape);
    }
    QCOMPARE(f.committed(QStringLiteral("SELECT DESCRICAO FROM TABELASSIMPLES "
                                        "WHERE CODTABELASIMPLES = 3"))
                 .toString(),
             stored);
}

// The names serve as both row titles and lookup keys, so each of them needs a matching entry in
// the map of the test function.
void TestCatalogForms::captionKeysClickTheirButtons_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *dialog : {"TFPesqEquipamento", "TFPesqMarcas", "TFPesqModelo",
                               "TFPesqCondicao", "TFPesqMO", "TFEquipamentos", "TFMO",
                               "TFPesqTabSimples", "TFCaDTabSimples", "TFEscolhaCondicao"})
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

// Builds the dialog named by the row and collects the keys shown in its captions that fail to
// click their button. The list must be empty; joining it makes a failure name the keys.
void TestCatalogForms::captionKeysClickTheirButtons()
{
    QFETCH(QString, dialog);
    Fixture f;
    TFPesqTabSimples::install(*f.aux);
    // Brings a dataset into edit state step by step: a running transaction, then an open dataset,
    // then the edit itself. The edit dialogs below are built on a dataset already in that state.
    const auto editing = [](data::Dataset &dataset) {
        dataset.transaction()->ensureStarted();
        if (!dataset.isOpen())
            dataset.open();
        dataset.edit();
    };
    // Holds functions instead of finished dialogs, so that one run creates a single dialog and
    // touches no other dataset.
    const QMap<QString, std::function<QWidget *()>> make{
        {"TFPesqEquipamento", [&f] { return new TFPesqEquipamento(f.dm); }},
        {"TFPesqMarcas", [&f] { return new TFPesqMarcas(f.dm); }},
        {"TFPesqModelo", [&f] { return new TFPesqModelo(f.dm); }},
        {"TFPesqCondicao", [&f] { return new TFPesqCondicao(f.dm); }},
        {"TFPesqMO", [&f] { return new TFPesqMO(f.dm); }},
        {"TFEquipamentos", [&] {
             editing(*f.dm.QEquipamentos);
             return new TFEquipamentos(f.dm);
         }},
        {"TFMO", [&] {
             editing(*f.dm.QMaodeObra);
             return new TFMO(f.dm);
         }},
        {"TFPesqTabSimples", [&f] {
             f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
             return new TFPesqTabSimples(*f.aux, QStringLiteral("DEFEITOS"),
                                         QStringLiteral("Defeitos"));
         }},
        {"TFCaDTabSimples", [&] {
             f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
             editing(*f.aux->QTabelasSimples);
             return new TFCaDTabSimples(*f.aux->QTabelasSimples,
                                        *f.aux->QTabelasSimples->transaction(),
                                        QStringLiteral("Defeitos"));
         }},
        {"TFEscolhaCondicao", [&f] { return new TFEscolhaCondicao(f.dm); }}};
    QCOMPARE(captionKeysNotClicking(make.value(dialog)).join(u'|'), QString());
}

// Takes pictures of the forms filled with demo content, which is why it sets up its own database
// and modules instead of using Fixture. An empty result from saveScreenshot counts as a failure.
void TestCatalogForms::screenshots()
{
    TestDatabase db(TestDatabase::Content::Demo);
    TDmAssistencia dm;
    dm.connectTo(db.connectParams());
    TDmAuxiliar aux(dm);

    TFPesqEquipamento equipamentos(dm);
    showActive(&equipamentos);
    QVERIFY(!saveScreenshot(&equipamentos, QStringLiteral("TFPesqEquipamento")).isEmpty());
    equipamentos.close();

    TFPesqMO mo(dm);
    showActive(&mo);
    QVERIFY(!saveScreenshot(&mo, QStringLiteral("TFPesqMO")).isEmpty());
    // Puts the dataset in edit state first, so that the dialog below is pictured with an existing
    // entry in it.
    dm.QMaodeObra->edit();
    {
        TFMO edit(dm);
        showActive(&edit);
        QVERIFY(!saveScreenshot(&edit, QStringLiteral("TFMO")).isEmpty());
    }
    mo.close();

    // Searches for "Em" before the picture is taken, so that it shows a filtered list. The final
    // Escape ends the dialog and lets escolher return; its result does not matter here.
    ModalDriver driver(closing([](QWidget *modal) {
        QTest::keyClicks(qobject_cast<TFEscolhaCondicao *>(modal)->panel()->searchBox(),
                         QStringLiteral("Em"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!saveScreenshot(modal, QStringLiteral("TFEscolhaCondicao")).isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    TFEscolhaCondicao::escolher(dm);

    aux.AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    TFPesqTabSimples defeitos(aux, QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
    showActive(&defeitos);
    QVERIFY(!saveScreenshot(&defeitos, QStringLiteral("TFPesqTabSimples")).isEmpty());
    aux.QTabelasSimples->edit();
    {
        TFCaDTabSimples edit(*aux.QTabelasSimples, *aux.QTabelasSimples->transaction(),
                             QStringLiteral("Defeitos"));
        showActive(&edit);
        QVERIFY(!saveScreenshot(&edit, QStringLiteral("TFCaDTabSimples")).isEmpty());
        // Cancels the edit while the form still exists, so the dataset is not left with a pending
        // change when the block ends.
        QTest::keyClick(edit.descricao(), Qt::Key_Escape);
    }
}

QTEST_MAIN(TestCatalogForms)
#include "tst_catalogforms.moc"
