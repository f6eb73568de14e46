/*
 * Drives the edit boxes of the order windows with malformed, oversized and unusual input through
 * Qt Test. The data functions fill tables of rows, and the test function of the same name runs
 * once per row with an OrdersFixture of its own, so no row sees the records another one changed. A
 * run opens or appends a record, shows a window or a bound box, enters the value as typed or
 * pasted, and triggers the save or search, mostly by a key press. It then compares the stored
 * value, the visible text, the dataset state and the texts the scripted dialogs collected with
 * what the row expects.
 */
#include "orders/OrderHeader.h"
#include "orders/UDespesaOS.h"
#include "orders/UItenOs.h"
#include "orders/ULocClientes.h"
#include "orders/UMoOs.h"
#include "orders/UOs.h"

#include "support/HostileInput.h"
#include "support/OrdersFixture.h"
#include "support/WidgetSteps.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/DbTimeEdit.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

/// Hostile values in the boxes of the order windows, one row per box kind and
/// value: what is stored, or the message that refuses it with the record still
/// in edit and the box still showing what was entered.
class TestBadInputOrders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once, before the rest. The others are paired by name: headerText_data
    // fills the table for headerText, so renaming one without the other leaves the test without
    // rows to fetch.
    void initTestCase();
    void headerText_data();
    void headerText();
    void dateAndTimeBoxes_data();
    void dateAndTimeBoxes();
    void editMasks_data();
    void editMasks();
    void lineAmounts_data();
    void lineAmounts();
    void productCodeBox_data();
    void productCodeBox();
    void customerSearchBox_data();
    void customerSearchBox();
    void descriptionMemo_data();
    void descriptionMemo();
    void expenseTypeInputBox_data();
    void expenseTypeInputBox();

private:
    // Lives as long as the test object and is deleted with its contents when that object goes, so
    // the paths put in the environment stay valid for every row.
    QTemporaryDir m_dir;
};

namespace {

using Kind = ScriptedDialogs::Kind;
using hostile::letters;

// Serves as the failure text of QVERIFY2: when a window that should have closed is still open, the
// test log shows the messages that were raised.
QString shownTexts(const ScriptedDialogs &dialogs)
{
    return dialogs.texts().join(QLatin1String(" | "));
}

} // namespace

void TestBadInputOrders::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none runs with paths into a
    // directory that was never created.
    QVERIFY(m_dir.isValid());
    // Environment variables hold for the whole process, so setting them once covers the fixtures
    // built later. filePath only composes the path; it does not create the file.
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

// The expected value is a QVariant so that a row can tell no value at all, QVariant(), from text
// that is merely blank, such as the three spaces that are stored as entered.
void TestBadInputOrders::headerText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QVariant>("stored");

    // Text boxes stop at their column's width, typed or pasted.
    const QString s = QStringLiteral("SOLICITANTE");
    // Of 41 keystrokes the first 40 are kept and the last is dropped without a message, so the
    // save still goes through.
    QTest::newRow("40: one too many, typed") << s << letters(41) << Entry::Typed
                                             << QVariant(letters(40));
    QTest::newRow("40: 10 000 too many, pasted") << s << letters(10040) << Entry::Pasted
                                                 << QVariant(letters(40));
    QTest::newRow("40: erased") << s << QString() << Entry::Typed << QVariant();
    QTest::newRow("40: only spaces") << s << QStringLiteral("   ") << Entry::Typed
                                     << QVariant(QStringLiteral("   "));
    QTest::newRow("40: line breaks and control characters, pasted")
        << s << hostile::controlCharacters() << Entry::Pasted
        << QVariant(QString::fromUtf8("Maria José da Silva"));
    QTest::newRow("40: outside Latin-1 and the BMP, typed")
        << s << hostile::outsideLatin1() << Entry::Typed << QVariant(hostile::outsideLatin1());
    // A character outside the BMP takes two UTF-16 units. Here the pair would need units 40 and
    // 41, and keeping only the first would store half a character, so the whole pair is dropped
    // and 39 letters remain.
    QTest::newRow("40: pair at the edge, pasted") << s << hostile::pairAtTheEdge(40)
                                                  << Entry::Pasted << QVariant(letters(39));
    QTest::newRow("40: pair at the edge, typed") << s << hostile::pairAtTheEdge(40)
                                                 << Entry::Typed << QVariant(letters(39));
    // Text that looks like an amount, a negative, an exponent or an impossible date has no special
    // meaning in a text box and is stored character for character.
    for (const char *text : {"1.234,56", "-5", "1e9", "abc", "31/02/2026"}) {
        QTest::addRow("40: %s", text) << s << QString::fromLatin1(text) << Entry::Typed
                                      << QVariant(QString::fromLatin1(text));
    }
    // The text must come back from the column unchanged, which also shows that it was stored as a
    // value and not run as part of a statement.
    QTest::newRow("40: SQL words") << s << hostile::kDropTable << Entry::Typed
                                   << QVariant(hostile::kDropTable);
    QTest::newRow("40: SQL quotes, pasted") << s << hostile::kOrTrue << Entry::Pasted
                                            << QVariant(hostile::kOrTrue);

    // The same limits on a column of width 20, which shows that the cut follows the box's own
    // column: 21 letters become 20, and a pair at the edge leaves 19.
    const QString n = QStringLiteral("NRSERIE");
    QTest::newRow("20: one too many, typed") << n << letters(21) << Entry::Typed
                                             << QVariant(letters(20));
    QTest::newRow("20: 10 000 too many, pasted") << n << letters(10020) << Entry::Pasted
                                                 << QVariant(letters(20));
    QTest::newRow("20: pair at the edge, pasted") << n << hostile::pairAtTheEdge(20)
                                                  << Entry::Pasted << QVariant(letters(19));
}

void TestBadInputOrders::headerText()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    OrdersFixture f;
    // Counted before the editor opens, so that the comparison at the end covers everything the
    // save did.
    const int orders = f.inEditor(QStringLiteral("SELECT COUNT(*) FROM OS")).toInt();
    f.openExisting(10);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    // The box column of the row holds a database column name. It picks the widget here and goes
    // into the SELECT below; any name but SOLICITANTE ends up at edNrSerie, so a new box needs its
    // own case.
    QLineEdit *edit = box == QLatin1String("SOLICITANTE") ? editor.header()->edSolicitante
                                                            : editor.header()->edNrSerie;
    enterText(edit, value, how);
    QTest::keyClick(edit, Qt::Key_F6);
    // F6 saves and closes, so a window that is gone means the value was accepted. Checking this
    // before reading the database lets a refusal be reported with its message instead of as a
    // wrong stored value.
    QVERIFY2(!editor.isVisible(), qPrintable(shownTexts(f.dialogs)));
    compareStored(f.committed(QStringLiteral("SELECT %1 FROM OS WHERE CODOS = 10").arg(box)),
                  stored);
    // Saving an existing order never adds one.
    QCOMPARE(f.inEditor(QStringLiteral("SELECT COUNT(*) FROM OS")).toInt(), orders);
}

void TestBadInputOrders::dateAndTimeBoxes_data()
{
    // Sets up the five columns the rows below stream in this order: box, value, way of entry,
    // stored value and refusal. An empty refusal means that the save is expected to succeed.
    addOutcomeColumns();

    // Order 10 opened on 05/01/2026 at 09:00.
    const QString d = QStringLiteral("DATAABERTURA");
    // Refused rows expect this value, because a refusal must leave the opening date in the
    // database as it was.
    const QVariant opened = QDate(2026, 1, 5);
    // Only digits are typed; the mask supplies the slashes, so 25122025 reads as 25/12/2025.
    QTest::newRow("date: typed") << d << QStringLiteral("25122025") << Entry::Typed
                                 << QVariant(QDate(2025, 12, 25)) << QString();
    QTest::newRow("date: 31/02/2026, typed")
        << d << QStringLiteral("31/02/2026") << Entry::Typed << opened
        << QStringLiteral("Data inválida: 31/02/2026");
    QTest::newRow("date: 31/02/2026, pasted")
        << d << QStringLiteral("31/02/2026") << Entry::Pasted << opened
        << QStringLiteral("Data inválida: 31/02/2026");
    // The mask skips the dot and the comma and takes the digits 1 2 3 4 5 6 in turn, which gives
    // 12/34/56__. The message quotes the box as it stands, blanks included.
    QTest::newRow("date: 1.234,56") << d << QStringLiteral("1.234,56") << Entry::Typed << opened
                                    << QStringLiteral("Data inválida: 12/34/56__");
    QTest::newRow("date: -5") << d << QStringLiteral("-5") << Entry::Typed << opened
                              << QStringLiteral("Data inválida: 5_/__/____");
    QTest::newRow("date: 1e9") << d << QStringLiteral("1e9") << Entry::Typed << opened
                               << QStringLiteral("Data inválida: 19/__/____");
    // No letter fits the mask, so the box keeps its date and the save succeeds with the old value.
    // Erasing the box, two rows down, does store no value.
    QTest::newRow("date: abc, typed, changes nothing")
        << d << QStringLiteral("abc") << Entry::Typed << opened << QString();
    QTest::newRow("date: erased") << d << QString() << Entry::Typed << QVariant() << QString();
    QTest::newRow("date: only spaces, pasted, changes nothing")
        << d << QStringLiteral("   ") << Entry::Pasted << opened << QString();
    QTest::newRow("date: with a line break, pasted")
        << d << QStringLiteral("\r\n01/02/2026\r\n") << Entry::Pasted << QVariant(QDate(2026, 2, 1))
        << QString();
    // The mask has eight places, so the first eight nines fill it as 99/99/9999 and the other 9992
    // are dropped. The text fits, but it is no date.
    QTest::newRow("date: 10 000 digits, pasted")
        << d << QString(10000, QLatin1Char('9')) << Entry::Pasted << opened
        << QStringLiteral("Data inválida: 99/99/9999");
    QTest::newRow("date: SQL quotes") << d << hostile::kOrTrue << Entry::Pasted << opened
                                      << QStringLiteral("Data inválida: 11/__/____");

    const QString t = QStringLiteral("HORAABERTURA");
    const QVariant nine = QTime(9, 0);
    QTest::newRow("time: typed") << t << QStringLiteral("1745") << Entry::Typed
                                 << QVariant(QTime(17, 45)) << QString();
    QTest::newRow("time: 25:00") << t << QStringLiteral("2500") << Entry::Typed << nine
                                 << QStringLiteral("Hora inválida: 25:00");
    // Only the first four digits, 3 1 0 2, find a place. They read as 31:02, and the hour is out
    // of range.
    QTest::newRow("time: 31/02/2026") << t << QStringLiteral("31/02/2026") << Entry::Typed << nine
                                      << QStringLiteral("Hora inválida: 31:02");
    // The digits 1 2 3 4 make a valid time, so this row is accepted as 12:34 although the text
    // entered was an amount.
    QTest::newRow("time: 1.234,56 keeps the four digits the mask takes")
        << t << QStringLiteral("1.234,56") << Entry::Typed << QVariant(QTime(12, 34)) << QString();
    QTest::newRow("time: -5") << t << QStringLiteral("-5") << Entry::Pasted << nine
                              << QStringLiteral("Hora inválida: 5_:__");
    QTest::newRow("time: erased") << t << QString() << Entry::Typed << QVariant() << QString();
    // The only digits in this text are those of 10, which fill the hours and leave the minutes
    // blank. An incomplete time is refused like an impossible one.
    QTest::newRow("time: outside Latin-1, pasted")
        << t << hostile::outsideLatin1() << Entry::Pasted << nine
        << QStringLiteral("Hora inválida: 10:__");
}

void TestBadInputOrders::dateAndTimeBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    QFETCH(QString, refusal);
    OrdersFixture f;
    f.openExisting(10);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    OrderHeader *header = editor.header();
    // The two boxes have different classes, and the conditional operator needs one common type,
    // hence the casts to their shared base.
    QLineEdit *edit = box == QLatin1String("DATAABERTURA")
                         ? static_cast<QLineEdit *>(header->edDataAbertura)
                         : static_cast<QLineEdit *>(header->edHoraAbertura);
    enterText(edit, value, how);
    // Taken after the entry and before F6, since a refusal must leave exactly this text in the box
    // for the user to correct.
    const QString shown = edit->displayText();
    QTest::keyClick(edit, Qt::Key_F6);
    const QString read = QStringLiteral("SELECT %1 FROM OS WHERE CODOS = 10").arg(box);
    if (refusal.isEmpty()) {
        QVERIFY2(!editor.isVisible(), qPrintable(shownTexts(f.dialogs)));
        compareStored(f.committed(read), stored);
        return;
    }
    // Comparing the whole list also proves that the refusal was shown once and that no second
    // message followed it.
    QCOMPARE(f.dialogs.texts(), QStringList{refusal});
    QVERIFY(editor.isVisible());
    // The record must still be in edit, so that the user can correct the value and save again
    // without losing other changes.
    QCOMPARE(f.dm.QOs->state(), data::DatasetState::Edit);
    QCOMPARE(edit->displayText(), shown);
    compareStored(f.committed(read), stored);
}

void TestBadInputOrders::editMasks_data()
{
    addOutcomeColumns();

    // A box bound to a field with the house masks "!99/99/9999;1;_" and "!90:00;1;_".
    const QString d = QStringLiteral("DATAABERTURA");
    const QVariant opened = QDate(2026, 1, 5);
    QTest::newRow("!99/99/9999: typed") << d << QStringLiteral("25122025") << Entry::Typed
                                        << QVariant(QDate(2025, 12, 25)) << QString();
    QTest::newRow("!99/99/9999: 31/02/2026")
        << d << QStringLiteral("31022026") << Entry::Typed << opened
        << QStringLiteral("\"31/02/2026\" não é uma data válida para o "
                          "campo DATAABERTURA (use dia/mês/ano)");
    // With no digit left, this box stores no value. The header's date box differs: letters typed
    // there leave the old date in place.
    QTest::newRow("!99/99/9999: abc, pasted, empties")
        << d << QStringLiteral("abc") << Entry::Pasted << QVariant() << QString();
    // The e is skipped, leaving the digits 1 and 9. The message quotes the text with its
    // separators but without the blanks of the unfilled places, hence 19// and not 19/__/____.
    QTest::newRow("!99/99/9999: 1e9")
        << d << QStringLiteral("1e9") << Entry::Typed << opened
        << QStringLiteral("\"19//\" não é uma data válida para o campo "
                          "DATAABERTURA (use dia/mês/ano)");
    const QString t = QStringLiteral("HORAABERTURA");
    const QVariant nine = QTime(9, 0);
    QTest::newRow("!90:00: typed")
        << t << QStringLiteral("1745") << Entry::Typed << QVariant(QTime(17, 45)) << QString();
    // Both parts are out of range, yet the text is refused as a whole, with one message that names
    // the field.
    QTest::newRow("!90:00: 25:61") << t << QStringLiteral("2561") << Entry::Typed << nine
                                   << QStringLiteral("\"25:61\" não é uma hora válida para o campo "
                                                     "HORAABERTURA (use horas:minutos)");
    QTest::newRow("!90:00: line breaks, pasted")
        << t << QStringLiteral("\n12:30\n") << Entry::Pasted << QVariant(QTime(12, 30))
        << QString();
}

void TestBadInputOrders::editMasks()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    QFETCH(QString, refusal);
    OrdersFixture f;
    f.openExisting(10);
    // Declared before the box that is bound to it, so it is destroyed after that box and the
    // pointer given to bind never outlives its target.
    data::DataSource source(f.dm.QOs);
    ui::DbEdit edit;
    edit.bind(&source, box);
    showActive(&edit);
    enterText(&edit, value, how);
    const QString shown = edit.displayText();
    // There is no window here to handle F6, so the test asks the box itself to write to the field.
    // The result tells whether the text was accepted.
    const bool written = edit.commit();
    data::Field &field = (*f.dm.QOs)[box];
    // An accepted value is checked twice: in the field right after the commit, and again in the
    // table once the record has been posted.
    if (refusal.isEmpty()) {
        QVERIFY2(written, qPrintable(shownTexts(f.dialogs)));
        compareStored(field.value(), stored);
        f.dm.QOs->post();
        compareStored(f.inEditor(QStringLiteral("SELECT %1 FROM OS WHERE CODOS = 10").arg(box)),
                      stored);
        return;
    }
    QVERIFY(!written);
    QCOMPARE(f.dialogs.texts(), QStringList{refusal});
    QCOMPARE(edit.displayText(), shown);
    QCOMPARE(f.dm.QOs->state(), data::DatasetState::Edit);
    // The refused text must not have reached the field either, not just the table: it still holds
    // the opening date or time.
    compareStored(field.value(), stored);
}

void TestBadInputOrders::lineAmounts_data()
{
    addOutcomeColumns();

    // The labour's value, two decimals, no negatives; the catalog suggests 40.
    const QString mo = QStringLiteral("labour");
    // Turns whole numbers into doubles as well, so stored(5) expects 5.0 and not an int variant.
    const auto stored = [](double value) { return QVariant(value); };
    QTest::newRow("labour: 12,5") << mo << QStringLiteral("12,5") << Entry::Typed << stored(12.5)
                                  << QString();
    QTest::newRow("labour: 12.5") << mo << QStringLiteral("12.5") << Entry::Typed << stored(12.5)
                                  << QString();
    QTest::newRow("labour: 12.5, pasted")
        << mo << QStringLiteral("12.5") << Entry::Pasted << stored(12.5) << QString();
    // Typing and pasting differ. The typed dot becomes the decimal comma and the later comma is
    // ignored, giving 1,23456 with five decimals, which is refused. Pasted in the next row, the
    // same text is read as a whole and means 1234.56.
    QTest::newRow("labour: 1.234,56, typed, the dot is the decimal separator")
        << mo << QStringLiteral("1.234,56") << Entry::Typed << QVariant()
        << QStringLiteral("Valor inválido: 1,23456 (no máximo 2 casas decimais)");
    QTest::newRow("labour: 1.234,56, pasted")
        << mo << QStringLiteral("1.234,56") << Entry::Pasted << stored(1234.56) << QString();
    // The minus keystroke is ignored and 5 is stored. A pasted minus, in the next row, stays in
    // the text and is refused with its own message.
    QTest::newRow("labour: -5, typed, the minus is no key here")
        << mo << QStringLiteral("-5") << Entry::Typed << stored(5) << QString();
    QTest::newRow("labour: -5, pasted")
        << mo << QStringLiteral("-5") << Entry::Pasted << QVariant()
        << QStringLiteral("Valor inválido: -5 (o valor não pode ser negativo)");
    // The e is not accepted as a key, so 1 and 9 remain and 19 is stored. Pasted, the text stays
    // whole and is refused rather than read as an exponent.
    QTest::newRow("labour: 1e9, typed")
        << mo << QStringLiteral("1e9") << Entry::Typed << stored(19) << QString();
    QTest::newRow("labour: 1e9, pasted") << mo << QStringLiteral("1e9") << Entry::Pasted
                                         << QVariant() << QStringLiteral("Valor inválido: 1e9");
    // The typed letters are ignored and the suggested 40 is left standing, so the save goes
    // through with that amount.
    QTest::newRow("labour: abc, typed, changes nothing")
        << mo << QStringLiteral("abc") << Entry::Typed << stored(40) << QString();
    QTest::newRow("labour: abc, pasted") << mo << QStringLiteral("abc") << Entry::Pasted
                                         << QVariant() << QStringLiteral("Valor inválido: abc");
    QTest::newRow("labour: 31/02/2026, pasted")
        << mo << QStringLiteral("31/02/2026") << Entry::Pasted << QVariant()
        << QStringLiteral("Valor inválido: 31/02/2026");
    // An empty amount has a message of its own that asks for the value, and pasted spaces count as
    // empty too.
    QTest::newRow("labour: erased") << mo << QString() << Entry::Typed << QVariant()
                                    << QStringLiteral("Informe o valor da mão de obra.");
    QTest::newRow("labour: only spaces, pasted")
        << mo << QStringLiteral("   ") << Entry::Pasted << QVariant()
        << QStringLiteral("Informe o valor da mão de obra.");
    QTest::newRow("labour: line breaks around it, pasted")
        << mo << QStringLiteral("\t1.234,56\r\n") << Entry::Pasted << stored(1234.56) << QString();
    QTest::newRow("labour: outside Latin-1, pasted")
        << mo << hostile::outsideLatin1() << Entry::Pasted << QVariant()
        << QStringLiteral("Valor inválido: Conserto € 10 😀");
    // The upper limit itself is accepted. The next row adds a single cent, 1.000.000.000.000,00,
    // and is refused with the limit in the message.
    QTest::newRow("labour: the largest") << mo << QStringLiteral("999.999.999.999,99")
                                         << Entry::Pasted << stored(999999999999.99) << QString();
    QTest::newRow("labour: one cent over the largest")
        << mo << QStringLiteral("1.000.000.000.000,00") << Entry::Pasted << QVariant()
        << QStringLiteral(
               "Valor inválido: 1.000.000.000.000,00 (o maior valor aceito é 999.999.999.999,99)");
    // The message shortens the text to its first 26 characters, an ellipsis and its last 13, 40 in
    // all, and then gives the full length, so a huge paste cannot blow up the dialog.
    QTest::newRow("labour: 10 000 digits, pasted")
        << mo << QString(10000, QLatin1Char('9')) << Entry::Pasted << QVariant()
        << QString::fromUtf8("Valor inválido: %1…%2 (10.000 caracteres)")
               .arg(QString(26, QLatin1Char('9')), QString(13, QLatin1Char('9')));
    QTest::newRow("labour: SQL words, pasted")
        << mo << hostile::kDropTable << Entry::Pasted << QVariant()
        << QStringLiteral("Valor inválido: '; DROP TABLE OS; --");

    // The same box elsewhere: the part's quantity takes three decimals.
    const QString qtd = QStringLiteral("quantity");
    QTest::newRow("quantity: 1,234")
        << qtd << QStringLiteral("1,234") << Entry::Typed << stored(1.234) << QString();
    // Four decimals are one too many here, while 1,234 passes. The same 1,234 would be refused in
    // the labour box, which takes two.
    QTest::newRow("quantity: 1,2345")
        << qtd << QStringLiteral("1,2345") << Entry::Typed << QVariant()
        << QStringLiteral("Valor inválido: 1,2345 (no máximo 3 casas decimais)");
    QTest::newRow("expense: -5, pasted")
        << QStringLiteral("expense") << QStringLiteral("-5") << Entry::Pasted << QVariant()
        << QStringLiteral("Valor inválido: -5 (o valor não pode ser negativo)");
}

void TestBadInputOrders::lineAmounts()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QVariant, stored);
    QFETCH(QString, refusal);
    OrdersFixture f;
    f.openExisting(20);
    // Owns whichever of the three windows the row needs. It is declared after the fixture, so the
    // window is destroyed before the data it works on.
    std::unique_ptr<OrderLineForm> form;
    ui::AmountEdit *amount = nullptr;
    data::Dataset *line = nullptr;
    QString read;
    // Opens the dataset only if it is still closed, then starts a new line in it. The dataset is
    // returned so that a branch can open, append and keep the pointer in one step.
    const auto append = [](data::Dataset *dataset) {
        if (!dataset->isOpen())
            dataset->open();
        dataset->append();
        return dataset;
    };
    if (box == QLatin1String("labour")) {
        line = append(f.dm.QMoOs);
        (*line)[QStringLiteral("CODMO")].setValue(1);
        // Held by its concrete type just long enough to reach the amount box; form then takes
        // ownership. The expense and part branches do the same.
        auto *labour = new TFMoOs(f.dm);
        amount = labour->edValor();
        form.reset(labour);
        read = QStringLiteral("SELECT VALOR FROM MOOS WHERE CODOS = 20 AND CODMOOS <> 301");
    } else if (box == QLatin1String("expense")) {
        line = append(f.dm.QDespOs);
        (*line)[QStringLiteral("CODTIPODESPESA")].setValue(1);
        auto *expense = new TFDespesaOS(f.dm);
        amount = expense->edValor();
        form.reset(expense);
        read = QStringLiteral("SELECT VALOR FROM DESPESASOS WHERE CODOS = 20 AND "
                              "CODDESPESAOS <> 401");
    } else {
        line = append(f.dm.QItensOs);
        auto *part = new TFItenOs(f.dm, *f.aux);
        form.reset(part);
        // Shown before the others because a product has to be chosen with the keyboard first. Code
        // 101 and Return select it, and only then is the quantity entered.
        showActive(part);
        QTest::keyClicks(part->edCodigo(), QStringLiteral("101"));
        QTest::keyClick(part->edCodigo(), Qt::Key_Return);
        amount = part->edQtd();
        read = QStringLiteral("SELECT QTD FROM ITENSOS WHERE CODOS = 20 AND CODITENSOS > 202");
    }
    // A line left open by a refusal goes the way the window's close box takes it.
    const auto closeLine = qScopeGuard([&form] { form->reject(); });
    showActive(form.get());
    enterText(amount, value, how);
    const QString shown = amount->text();
    QTest::keyClick(amount, Qt::Key_F6);
    if (refusal.isEmpty()) {
        QVERIFY2(!form->isVisible(), qPrintable(shownTexts(f.dialogs)));
        compareStored(f.inEditor(read), stored);
        return;
    }
    QCOMPARE(f.dialogs.texts(), QStringList{refusal});
    QVERIFY(form->isVisible());
    // The new line stays pending in the dataset, while the query below must find no such row in
    // the table.
    QCOMPARE(line->state(), data::DatasetState::Insert);
    QCOMPARE(amount->text(), shown);
    QVERIFY(f.inEditor(read).isNull());
}

void TestBadInputOrders::productCodeBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("product");

    // A code, a bar code or a reference; anything else is not a product.
    const QString none = TFItenOs::noDescription();
    const QString memory = QString::fromUtf8("Memória 8GB");
    QTest::newRow("code") << QStringLiteral("101") << Entry::Typed << memory;
    // The code, the bar code and the reference go through the same box. This bar code leads to a
    // different product than code 101, so a lookup that always gave the same answer would fail
    // here.
    QTest::newRow("bar code") << QStringLiteral("7891000001027") << Entry::Typed
                              << QString::fromUtf8("Cabo de força");
    QTest::newRow("reference with line breaks, pasted")
        << QStringLiteral("\r\nMEM8\r\n") << Entry::Pasted << memory;
    // The text is too long to be looked up at all, and it must end like any unknown code, with the
    // usual message and not a database error.
    QTest::newRow("one too many for the procedure, pasted")
        << letters(101) << Entry::Pasted << none;
    QTest::newRow("10 000 digits, pasted") << QString(10000, QLatin1Char('1')) << Entry::Pasted
                                           << none;
    QTest::newRow("only spaces") << QStringLiteral("   ") << Entry::Typed << none;
    for (const char *text : {"1.234,56", "-5", "1e9", "abc", "31/02/2026"})
        QTest::addRow("%s", text) << QString::fromLatin1(text) << Entry::Typed << none;
    QTest::newRow("outside Latin-1") << hostile::outsideLatin1() << Entry::Typed << none;
    QTest::newRow("SQL quotes") << hostile::kOrTrue << Entry::Typed << none;
}

void TestBadInputOrders::productCodeBox()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QString, product);
    OrdersFixture f;
    f.openExisting(20);
    if (!f.dm.QItensOs->isOpen())
        f.dm.QItensOs->open();
    // The window edits the current line of this dataset, so a new line is started before the
    // window is built.
    f.dm.QItensOs->append();
    TFItenOs form(f.dm, *f.aux);
    showActive(&form);
    enterText(form.edCodigo(), value, how);
    QTest::keyClick(form.edCodigo(), Qt::Key_Return);
    QCOMPARE(form.lbDescricao()->text(), product);
    // Blank input finds no product but is no mistake either. Three spaces expect the empty
    // description and no message, while abc expects the same description together with the not
    // found message.
    const bool blank = value.trimmed().isEmpty();
    const bool found = product != TFItenOs::noDescription();
    QCOMPARE(f.dialogs.texts(),
             found || blank ? QStringList() : QStringList{TFItenOs::productNotFound()});
    // Return in the code box only looks the product up; it must not close the window.
    QVERIFY(form.isVisible());
}

void TestBadInputOrders::customerSearchBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QStringList>("names");

    const QString maria = QStringLiteral("Maria Aparecida");
    // The grid is compared as an ordered list, so this fixes the order of the rows as well as
    // which customers appear.
    const QStringList everybody{QString::fromUtf8("2000000001 Comércio"),
                                QString::fromUtf8("Ana Maria Comércio"),
                                QString::fromUtf8("José Pereira"), maria,
                                QStringLiteral("Zeta Silva")};
    QTest::newRow("name") << QStringLiteral("maria") << Entry::Typed << QStringList{maria};
    // Only the customer with code 1 is expected, although the name 2000000001 Comércio also
    // contains a 1: a short number is matched as a code and not as part of a name.
    QTest::newRow("code") << QStringLiteral("1") << Entry::Typed << QStringList{maria};
    QTest::newRow("CPF") << QStringLiteral("12345678909") << Entry::Typed << QStringList{maria};
    QTest::newRow("empty lists everybody") << QString() << Entry::Typed << everybody;
    QTest::newRow("only spaces lists everybody")
        << QStringLiteral("   ") << Entry::Typed << everybody;
    // Line breaks inside the pasted text must act as a gap between the words; otherwise the two
    // names would run together and match nobody.
    QTest::newRow("line breaks between the words, pasted")
        << QStringLiteral("Maria\r\nAparecida\n") << Entry::Pasted << QStringList{maria};
    // Text beyond the search's length is expected to give an empty grid, not an error and not a
    // search on a shortened text.
    QTest::newRow("one too many for the search, pasted") << letters(256) << Entry::Pasted
                                                         << QStringList();
    QTest::newRow("10 000 too many, pasted") << letters(10255) << Entry::Pasted << QStringList();
    for (const char *text : {"1.234,56", "-5", "1e9", "abc", "31/02/2026"})
        QTest::addRow("%s", text) << QString::fromLatin1(text) << Entry::Typed << QStringList();
    QTest::newRow("outside Latin-1") << hostile::outsideLatin1() << Entry::Typed << QStringList();
    QTest::newRow("SQL quotes") << hostile::kOrTrue << Entry::Pasted << QStringList();
}

void TestBadInputOrders::customerSearchBox()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QStringList, names);
    OrdersFixture f;
    TFLocClientes form(*f.aux);
    showActive(&form);
    enterText(form.edPesquisa(), value, how);
    QTest::keyClick(form.edPesquisa(), Qt::Key_Return);
    // Column 1 of the grid holds the names.
    QCOMPARE(gridColumn(form.grid(), 1), names);
    // A search without a hit is shown by the empty grid alone, so no row expects a dialog.
    QCOMPARE(f.dialogs.texts(), QStringList());
}

void TestBadInputOrders::descriptionMemo_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    // Many lines, no width: what is pasted is kept, one line end per line.
    QTest::newRow("10 000 characters over many lines")
        << QStringLiteral("SOLUCAO:\r\n") + letters(10000) + QStringLiteral("\r\nfim")
        << QStringLiteral("SOLUCAO:\n") + letters(10000) + QStringLiteral("\nfim");
    QTest::newRow("outside Latin-1 and the BMP") << hostile::outsideLatin1()
                                                 << hostile::outsideLatin1();
    QTest::newRow("SQL words") << hostile::kDropTable << hostile::kDropTable;
}

void TestBadInputOrders::descriptionMemo()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    OrdersFixture f;
    f.openExisting(20);
    TFOs editor(f.dm, *f.aux);
    showActive(&editor);
    // Focus and selection come first, so that the paste replaces the description already there
    // instead of being added to it.
    editor.memoDescricao()->setFocus();
    editor.memoDescricao()->selectAll();
    pasteText(editor.memoDescricao(), value);
    QTest::keyClick(editor.memoDescricao(), Qt::Key_F6);
    QVERIFY2(!editor.isVisible(), qPrintable(shownTexts(f.dialogs)));
    // The description lives in a table of its own, DESCRICAOOS, so this also shows that saving the
    // order writes that second record.
    QCOMPARE(f.committed(QStringLiteral("SELECT DESCRICAO FROM DESCRICAOOS WHERE CODOS = 20"))
                 .toString(),
             stored);
}

void TestBadInputOrders::expenseTypeInputBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    // A new kind of expense named in an input box: it stops at the column's 40.
    QTest::newRow("one too many") << letters(41) << letters(40);
    QTest::newRow("10 000 too many") << letters(10040) << letters(40);
    QTest::newRow("pair at the edge") << hostile::pairAtTheEdge(40) << letters(39);
    QTest::newRow("outside Latin-1 and the BMP") << hostile::outsideLatin1()
                                                 << hostile::outsideLatin1();
    // The name is trimmed before it is stored, unlike the header's text boxes, which keep spaces
    // as entered.
    QTest::newRow("spaces around it") << QStringLiteral("  Frete  ") << QStringLiteral("Frete");
    QTest::newRow("SQL quotes") << hostile::kOrTrue << hostile::kOrTrue;
}

void TestBadInputOrders::expenseTypeInputBox()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    OrdersFixture f;
    f.openExisting(20);
    if (!f.dm.QDespOs->isOpen())
        f.dm.QDespOs->open();
    f.dm.QDespOs->append();
    // Opened before the window is built, as the list of expense types belongs to what the window
    // works with.
    f.dm.QTiposDespesas->open();
    TFDespesaOS form(f.dm);
    // The appended expense line is never saved in this test. Rejecting the window on every way out
    // drops it before the fixture goes.
    const auto closeLine = qScopeGuard([&form] { form.reject(); });
    showActive(&form);
    // The answer has to be queued before F2 opens the input box, because the key press below goes
    // straight on to it.
    f.dialogs.answerInput(value);
    QTest::keyClick(form.edValor(), Qt::Key_F2);
    // Only errors count here. They are joined into one string so that a failure prints their text.
    QCOMPARE(f.dialogs.texts(Kind::Error).join(u'|'), QString());
    // The condition skips the types already in the table, so only the one just added can match.
    QCOMPARE(f.committed(QStringLiteral("SELECT DESCRICAO FROM TIPODESPESA WHERE "
                                        "CODTIPODESPESA > 99")).toString(),
             stored);
}

// Supplies main with an application object, which widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestBadInputOrders)
#include "tst_badinput_orders.moc"
