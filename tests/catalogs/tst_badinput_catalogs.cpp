/*
 * Feeds hostile text to the entry dialogs, the catalog search and the product search by simulated
 * typing, pasting and key presses, then compares what is stored, listed or said. A _data function
 * supplies the rows, and the function of the same name without the suffix runs once per row. Every
 * run builds its own Fixture, so an entry saved for one row plays no part in the next. Where a key
 * press opens a modal dialog or an input box, the reaction to it is prepared before the key is
 * sent, because the press does not return until that dialog is done.
 */
#include "catalogs/CatalogEditForm.h"
#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/UPesqEquipamento.h"
#include "catalogs/UPesqTabSimples.h"
#include "catalogs/UPesquisaProd.h"

#include "support/HostileInput.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/WidgetSteps.h"

#include "data/EntryRules.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

/// Hostile values in the catalogs: the description of a new entry (40 and 50
/// characters wide), the catalog search and the product search. Each row says
/// what is stored or found, or the message that refuses it.
class TestBadInputCatalogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newEntryDescription_data();
    void newEntryDescription();
    void catalogSearch_data();
    void catalogSearch();
    void productSearch_data();
    void productSearch();

private:
    // Both environment variables set in initTestCase point into this directory, which is deleted
    // with the test object, so it has to outlive every test function.
    QTemporaryDir m_dir;
};

namespace {

using hostile::letters;

// Seeded codes stay at 1 and 2 while both generators restart at 100, so a query for codes above 99
// finds just the entries a test created.
const char *kSeed = R"(
INSERT INTO CONFASSISTENCIA (CODCONF, CODFILIAL, PESQUISAPROD) VALUES (1, 1, 'S');
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (1, 'Impressora');
INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (2, 'Notebook');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO) VALUES (1, 'Não liga', 'DEFEITOS');
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (1, 'Unidade', 'UN');
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA,
    CODUNIDADE) VALUES (1, 'Impressora jato de tinta', '7891000000017', '0042', 'A', 899.9, 1);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA,
    CODUNIDADE) VALUES (2, 'Cabo de impressora', '7891000000024', 'CB01', 'A', 19.9, 1);
ALTER SEQUENCE GEN_EQUIPAMENTOS RESTART WITH 100;
ALTER SEQUENCE GEN_TABELASSIMPLES RESTART WITH 100;
)";

// Member order matters: destruction runs backwards, so aux goes before the dm it was built from,
// and dm goes before the database it is connected to.
struct Fixture
{
    TestDatabase db;
    TDmAssistencia dm;
    // Held by pointer because it is built in the constructor body, after dm has been connected.
    std::unique_ptr<TDmAuxiliar> aux;
    ScriptedDialogs dialogs;

    Fixture()
    {
        // The seed runs before dm connects, so the data module starts with the rows in place. It
        // contains accented text, hence the explicit UTF-8 decoding.
        db.run(QString::fromUtf8(kSeed));
        dm.connectTo(db.connectParams());
        aux = std::make_unique<TDmAuxiliar>(dm);
        aux->setMessageHook([](const QString &text) { ui::dialogs().information(text); });
    }

    // Reads through the data module's own transaction. That shows what this transaction sees,
    // which is not proof that the value was committed.
    QVariant stored(const QString &sql)
    {
        return fb::selectValue(dm.TSCadSimples(), sql);
    }
};

} // namespace

void TestBadInputCatalogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set here because initTestCase runs before the first test function, and so before the first
    // Fixture creates a data module.
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

// A row fills one of the last two columns. With an empty refusal, stored is the text the database
// must hold; otherwise refusal is the one message expected and nothing may be saved.
void TestBadInputCatalogs::newEntryDescription_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("refusal");

    // Equipment descriptions are 40 wide, the simple tables' 50.
    const QString e = QStringLiteral("EQUIPAMENTOS");
    QTest::newRow("40: one too many, typed") << e << letters(41) << Entry::Typed << letters(40)
                                             << QString();
    QTest::newRow("40: 10 000 too many, pasted") << e << letters(10040) << Entry::Pasted
                                                 << letters(40) << QString();
    // The expected text has 39 letters, not 40: a pair that would cross the limit has to go whole
    // instead of leaving one half in the last place.
    QTest::newRow("40: pair at the edge, pasted") << e << hostile::pairAtTheEdge(40)
                                                  << Entry::Pasted << letters(39) << QString();
    // Three spaces are refused with the same message as an empty field, so blank text does not
    // count as a description.
    QTest::newRow("40: only spaces") << e << QStringLiteral("   ") << Entry::Typed << QString()
                                     << entryrules::DescriptionMissing;
    QTest::newRow("40: erased") << e << QString() << Entry::Typed << QString()
                                << entryrules::DescriptionMissing;
    QTest::newRow("40: line breaks and control characters, pasted")
        << e << hostile::controlCharacters() << Entry::Pasted
        << QString::fromUtf8("Maria José da Silva") << QString();
    QTest::newRow("40: outside Latin-1 and the BMP") << e << hostile::outsideLatin1()
                                                     << Entry::Typed << hostile::outsideLatin1()
                                                     << QString();
    // The statement text must come back from the column unchanged, which shows that it was handled
    // as a value and not run.
    QTest::newRow("40: SQL words") << e << hostile::kDropTable << Entry::Pasted
                                   << hostile::kDropTable << QString();
    const QString t = QStringLiteral("TABELASSIMPLES");
    QTest::newRow("50: one too many, typed") << t << letters(51) << Entry::Typed << letters(50)
                                             << QString();
    QTest::newRow("50: pair at the edge, pasted") << t << hostile::pairAtTheEdge(50)
                                                  << Entry::Pasted << letters(49) << QString();
}

// Opens the search form for the row's catalog, presses F2 for a new entry and lets the driver's
// callback fill in the modal form and save with F6. Afterwards it reads the new row back from the
// table.
void TestBadInputCatalogs::newEntryDescription()
{
    QFETCH(QString, catalog);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    Fixture f;
    // Owns whichever form is built. It is declared after the fixture, so the form is destroyed
    // while the data modules it refers to still exist.
    std::unique_ptr<ui::FormBase> search;
    CatalogSearchPanel *panel = nullptr;
    data::Dataset *entries = nullptr;
    if (catalog == QLatin1String("EQUIPAMENTOS")) {
        auto *equipment = new TFPesqEquipamento(f.dm);
        search.reset(equipment);
        panel = equipment->panel();
        entries = f.dm.QEquipamentos;
    } else {
        f.aux->AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
        auto *defects = new TFPesqTabSimples(*f.aux, QStringLiteral("DEFEITOS"),
                                             QStringLiteral("Defeitos"));
        search.reset(defects);
        panel = defects->panel();
        entries = f.aux->QTabelasSimples;
    }
    showActive(search.get());
    // A failing QVERIFY inside the callback returns from the callback alone. This flag tells the
    // outer function whether the callback got as far as pressing F6.
    bool edited = false;
    ModalDriver driver(closing([&](QWidget *modal) {
        auto *form = qobject_cast<CatalogEditForm *>(modal);
        QVERIFY(form);
        enterText(form->descricao(), value, how);
        // Taken before saving, since the field may already have shortened the value. A refusal
        // must leave exactly this text, not the raw input.
        const QString shown = form->descricao()->text();
        QTest::keyClick(form->descricao(), Qt::Key_F6);
        edited = true;
        // On success the form must already be closed here. If it is not, the texts of the dialogs
        // shown become the failure message.
        if (refusal.isEmpty()) {
            QVERIFY2(!form->isVisible(), qPrintable(f.dialogs.texts().join(u'|')));
            return;
        }
        QCOMPARE(f.dialogs.texts(), QStringList{refusal});
        QVERIFY(form->isVisible());
        // The refused entry must still be a pending insert, so the user can correct it. The Escape
        // below then abandons it and ends the modal dialog, letting the F2 key press return.
        QCOMPARE(entries->state(), data::DatasetState::Insert);
        QCOMPARE(form->descricao()->text(), shown);
        QTest::keyClick(form->descricao(), Qt::Key_Escape);
    }));
    QTest::keyClick(panel->searchBox(), Qt::Key_F2);
    QVERIFY(driver.ran());
    QVERIFY(edited);
    const QString key = catalog == QLatin1String("EQUIPAMENTOS")
                            ? QStringLiteral("CODEQUIPAMENTO")
                            : QStringLiteral("CODTABELASIMPLES");
    // Seeded entries have codes 1 and 2, so the condition > 99 selects the entry just created, or
    // no row after a refusal.
    const QVariant saved = f.stored(
        QStringLiteral("SELECT DESCRICAO FROM %1 WHERE %2 > 99").arg(catalog, key));
    if (refusal.isEmpty())
        QCOMPARE(saved.toString(), stored);
    else
        QVERIFY(saved.isNull());
}

// The search tests expect an empty list, not an error, for text that cannot match. Three spaces
// find nothing either, so they do not act as an empty search.
void TestBadInputCatalogs::catalogSearch_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QStringList>("found");

    // Descriptions beginning with the text, in any letter case.
    QTest::newRow("a word") << QStringLiteral("imp") << Entry::Typed
                            << QStringList{QStringLiteral("Impressora")};
    QTest::newRow("line breaks around it, pasted") << QStringLiteral("\r\nimp\r\n")
                                                   << Entry::Pasted
                                                   << QStringList{QStringLiteral("Impressora")};
    QTest::newRow("one too many for the column") << letters(41) << Entry::Pasted << QStringList();
    QTest::newRow("10 000 too many") << letters(10040) << Entry::Pasted << QStringList();
    QTest::newRow("only spaces") << QStringLiteral("   ") << Entry::Typed << QStringList();
    QTest::newRow("outside Latin-1 and the BMP") << hostile::outsideLatin1() << Entry::Typed
                                                 << QStringList();
    for (const char *text : {"1.234,56", "-5", "1e9", "31/02/2026"})
        QTest::addRow("%s", text) << QString::fromLatin1(text) << Entry::Typed << QStringList();
    QTest::newRow("SQL quotes") << hostile::kOrTrue << Entry::Typed << QStringList();
}

// Enters the text, presses Enter and compares the description column of the grid. No dialog of any
// kind may appear, even for 10 040 letters against a 40-character column.
void TestBadInputCatalogs::catalogSearch()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QStringList, found);
    Fixture f;
    TFPesqEquipamento form(f.dm);
    showActive(&form);
    enterText(form.panel()->searchBox(), value, how);
    QTest::keyClick(form.panel()->searchBox(), Qt::Key_Return);
    QCOMPARE(gridColumn(form.panel()->grid(), 1), found);
    QCOMPARE(f.dialogs.texts(), QStringList());
}

// The key column picks the route: Enter searches for the text in the search box, while F5 and F6
// take it from an input box. For those two keys the value of how has no effect.
void TestBadInputCatalogs::productSearch_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("codes");

    // Bar code, reference, code, then descriptions and names: nothing found is said.
    QTest::newRow("a word") << QStringLiteral("cabo") << Entry::Typed << int(Qt::Key_Return)
                            << QStringList{QStringLiteral("2")};
    QTest::newRow("bar code with line breaks, pasted")
        << QStringLiteral("7891000000017\r\n") << Entry::Pasted << int(Qt::Key_Return)
        << QStringList{QStringLiteral("1")};
    // The line break has to act as a space: "Cabo\r\nde" must find "Cabo de impressora", which a
    // plain removal, giving "Cabode", would not.
    QTest::newRow("two words across a line break, pasted")
        << QStringLiteral("Cabo\r\nde") << Entry::Pasted << int(Qt::Key_Return)
        << QStringList{QStringLiteral("2")};
    QTest::newRow("one too many for the search")
        << letters(101) << Entry::Pasted << int(Qt::Key_Return) << QStringList();
    QTest::newRow("10 000 digits") << QString(10000, QLatin1Char('7')) << Entry::Pasted
                                   << int(Qt::Key_Return) << QStringList();
    QTest::newRow("outside Latin-1 and the BMP")
        << hostile::outsideLatin1() << Entry::Typed << int(Qt::Key_Return) << QStringList();
    for (const char *text : {"1.234,56", "-5", "1e9", "31/02/2026"})
        QTest::addRow("%s", text) << QString::fromLatin1(text) << Entry::Typed
                                  << int(Qt::Key_Return) << QStringList();
    QTest::newRow("SQL words") << hostile::kDropTable << Entry::Typed << int(Qt::Key_Return)
                               << QStringList();
    QTest::newRow("SQL quotes") << hostile::kOrTrue << Entry::Pasted << int(Qt::Key_Return)
                                << QStringList();
    // The code (F5) and reference (F6) searches ask in an input box.
    QTest::newRow("code box: 10 000 digits")
        << QString(10000, QLatin1Char('1')) << Entry::Typed << int(Qt::Key_F5) << QStringList();
    QTest::newRow("reference box: one too many") << letters(101) << Entry::Typed
                                                 << int(Qt::Key_F6) << QStringList();
    QTest::newRow("reference box: SQL quotes") << hostile::kOrTrue << Entry::Typed
                                               << int(Qt::Key_F6) << QStringList();
}

// Runs one product search and expects either the listed codes and no message, or an empty grid and
// exactly one "not registered" message.
void TestBadInputCatalogs::productSearch()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(int, key);
    QFETCH(QStringList, codes);
    Fixture f;
    TFPesquisaProd form(f.dm, *f.aux);
    showActive(&form);
    // For F5 and F6 the answer is queued first, because the input box asks for it while the key
    // press is still being handled.
    if (key == Qt::Key_Return)
        enterText(form.searchBox(), value, how);
    else
        f.dialogs.answerInput(value);
    QTest::keyClick(form.searchBox(), Qt::Key(key));
    QCOMPARE(gridColumn(form.grid(), 0), codes);
    // Restricted to the Message kind, so the prompt of an input box is not counted as a result
    // message.
    QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Message), codes.isEmpty()
                                    ? QStringList{QStringLiteral("Produto não cadastrado ou "
                                                                 "inativado")}
                                    : QStringList());
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestBadInputCatalogs)
#include "tst_badinput_catalogs.moc"
