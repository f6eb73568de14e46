/*
 * Enters awkward values into the searches of the order browser and checks that each finds the
 * right orders, finds none or is refused with a message. A Browser holds the connected modules,
 * scripted dialogs in place of the real ones, and the window. A test enters the value, starts the
 * search and compares the listed orders or the query's parameter with what the data row expects.
 * Where a search opens a real modal window, a ModalDriver is set up beforehand to fill it in and
 * close it.
 */
#include "app/ShellFixture.h"
#include "support/HostileInput.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "orders/ULocDescricao.h"
#include "orders/UPesqOs.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/UData.h"

#include <QDateEdit>
#include <QInputDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

/// Hostile values in the browser's searches against the demo shop (orders 1
/// to 5 open, 6 to 8 closed): the code box, the requester and serial-number
/// input boxes, the description search and the date dialog. Each row says
/// which orders the list shows afterwards, or the message that refuses it.
class TestBadInputBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeBox_data();
    void codeBox();
    void inputBoxSearches_data();
    void inputBoxSearches();
    void typedIntoTheRealInputBox();
    void descriptionSearch_data();
    void descriptionSearch();
    void dateDialog_data();
    void dateDialog();
};

namespace {

using Kind = ScriptedDialogs::Kind;
using hostile::letters;

// kOpen is what the list shows before any search, and what it still shows after a refused one;
// kAll adds the closed orders.
const QList<int> kOpen{1, 2, 3, 4, 5};
const QList<int> kAll{1, 2, 3, 4, 5, 6, 7, 8};

// Writes the codes in the form of Browser::codes(), so that the two compare as text.
QString listed(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(' '));
}

struct Browser
{
    Browser()
    {
        // The modules are connected before the window is built, as its constructor is handed both
        // of them.
        shell.connectModules();
        form = std::make_unique<TFPesqOs>(shell.main(), shell.auxiliar());
        form->resize(1000, 640);
        showActive(form.get());
    }

    /// The orders the list shows, "1 2 3", so that a failure says which.
    QString codes() const
    {
        // A list that is not open and one without rows both give an empty text. Rows are read by
        // number, without stepping through the dataset.
        data::Dataset &list = *form->QPesqOS;
        QStringList result;
        if (!list.isOpen())
            return {};
        const int field = list.fieldByName(QStringLiteral("CODOS"))->index();
        for (int row = 0; row < list.recordCount(); ++row)
            result << list.rowValue(row, field).toString();
        return result.join(QLatin1Char(' '));
    }

    void key(Qt::Key key) { QTest::keyClick(form->Grid, key, Qt::NoModifier); }

    // Members are destroyed from last to first, so the window goes before the dialogs and the
    // modules it works with.
    ShellFixture shell;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFPesqOs> form;
};

} // namespace

// Typing drops the keys that do not fit and keeps the rest: -5 becomes 5, 1e9 becomes 19 and
// 1.234,56 becomes 123456, and of these only 5 is an order. A paste goes in whole or not at all:
// one wrong character, even the line break after the 7, leaves the box empty, and Enter then lists
// every order.
void TestBadInputBrowser::codeBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("refusal");

    // Digits only, at most ten: other keys and pastes do not go in; Enter on
    // an empty box lists every order.
    QTest::newRow("a code") << QStringLiteral("7") << Entry::Typed << QList<int>{7} << QString();
    QTest::newRow("abc, typed") << QStringLiteral("abc") << Entry::Typed << kAll << QString();
    QTest::newRow("abc, pasted") << QStringLiteral("abc") << Entry::Pasted << kAll << QString();
    QTest::newRow("-5, typed") << QStringLiteral("-5") << Entry::Typed << QList<int>{5}
                               << QString();
    QTest::newRow("1e9, typed") << QStringLiteral("1e9") << Entry::Typed << QList<int>{}
                                << QString();
    QTest::newRow("1.234,56, typed") << QStringLiteral("1.234,56") << Entry::Typed
                                     << QList<int>{} << QString();
    QTest::newRow("31/02/2026, pasted") << QStringLiteral("31/02/2026") << Entry::Pasted << kAll
                                        << QString();
    // Ten digits fit the box, but the value is above 2147483647, the most a signed 32-bit integer
    // holds. It is refused with a message, and the list stays as it was.
    QTest::newRow("past the largest code") << QStringLiteral("9999999999") << Entry::Pasted
                                           << kOpen
                                           << QStringLiteral("O código 9999999999 não é um "
                                                             "número de O.S. válido.");
    QTest::newRow("10 000 digits, pasted") << QString(10000, QLatin1Char('7')) << Entry::Pasted
                                           << kAll << QString();
    QTest::newRow("only spaces") << QStringLiteral("   ") << Entry::Typed << kAll << QString();
    QTest::newRow("with a line break, pasted") << QStringLiteral("7\n") << Entry::Pasted << kAll
                                               << QString();
    QTest::newRow("outside Latin-1, pasted") << hostile::outsideLatin1() << Entry::Pasted << kAll
                                             << QString();
    QTest::newRow("SQL quotes, pasted") << hostile::kOrTrue << Entry::Pasted << kAll << QString();
}

void TestBadInputBrowser::codeBox()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QList<int>, codes);
    QFETCH(QString, refusal);
    Browser b;
    enterText(b.form->EdCodigo, value, how);
    QTest::keyClick(b.form->EdCodigo, Qt::Key_Return);
    QCOMPARE(b.codes(), listed(codes));
    // Compares all the boxes shown, so a search that should pass also fails when an unexpected
    // message comes up.
    QCOMPARE(b.dialogs.texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

// A text too long finds nothing and raises no error: 41 letters for a requester, where 40 fit, or
// 10020 for a serial number, where 20 fit. The small letters of ana find the same order 1 as Ana
// Paula in typedIntoTheRealInputBox(), so case makes no difference. Blanks match no requester,
// whereas in the code box they count as empty.
void TestBadInputBrowser::inputBoxSearches_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("codes");

    // F6: requesters beginning with the text; F7: the serial number itself.
    QTest::newRow("requester") << Qt::Key_F6 << QStringLiteral("ana") << QList<int>{1};
    QTest::newRow("requester: one too many") << Qt::Key_F6 << letters(41) << QList<int>{};
    QTest::newRow("requester: 10 000 too many") << Qt::Key_F6 << letters(10040) << QList<int>{};
    QTest::newRow("requester: only spaces") << Qt::Key_F6 << QStringLiteral("   ")
                                            << QList<int>{};
    QTest::newRow("requester: outside Latin-1") << Qt::Key_F6 << hostile::outsideLatin1()
                                                << QList<int>{};
    QTest::newRow("requester: SQL words") << Qt::Key_F6 << hostile::kDropTable << QList<int>{};
    QTest::newRow("requester: SQL quotes") << Qt::Key_F6 << hostile::kOrTrue << QList<int>{};
    // Order 6 is closed, so this search goes beyond the open orders the list starts with.
    QTest::newRow("serial") << Qt::Key_F7 << QStringLiteral("VXB14-55102") << QList<int>{6};
    QTest::newRow("serial: 10 000 too many") << Qt::Key_F7 << letters(10020) << QList<int>{};
    for (const char *text : {"1.234,56", "-5", "1e9", "abc", "31/02/2026"})
        QTest::addRow("serial: %s", text) << Qt::Key_F7 << QString::fromLatin1(text)
                                          << QList<int>{};
    QTest::newRow("serial: SQL quotes") << Qt::Key_F7 << hostile::kOrTrue << QList<int>{};
}

void TestBadInputBrowser::inputBoxSearches()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, answer);
    QFETCH(QList<int>, codes);
    Browser b;
    // The answer is set before the key, because the input box is asked for and answered while the
    // key is handled.
    b.dialogs.answerInput(answer);
    b.key(key);
    QCOMPARE(b.codes(), listed(codes));
    QCOMPARE(b.dialogs.texts(Kind::Error), QStringList());
}

void TestBadInputBrowser::typedIntoTheRealInputBox()
{
    // The program's own input box: what is pasted into it stays on one line.
    Browser b;
    // Without the scripted instance the program shows its own box. The guard puts the script back
    // even when a check returns early, and since it is declared after b, it runs while b still
    // exists.
    ui::Dialogs::setInstance(nullptr);
    const auto scripted = qScopeGuard([&b] { ui::Dialogs::setInstance(&b.dialogs); });
    ModalDriver driver(closing([](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        QVERIFY(box);
        auto *line = box->findChild<QLineEdit *>();
        QVERIFY(line);
        // The breaks at both ends are dropped and the one in the middle becomes a space, which
        // gives the Ana Paula checked in the query's parameter.
        enterText(line, QStringLiteral("\r\nAna\r\nPaula\r\n"), Entry::Pasted);
        QTest::keyClick(line, Qt::Key_Return);
    }));
    b.key(Qt::Key_F6);
    QVERIFY(driver.ran());
    QCOMPARE(b.codes(), QStringLiteral("1"));
    QCOMPARE(b.form->QPesqOS->params().value(QStringLiteral("SOLICITANTE")).toString(),
             QStringLiteral("Ana Paula"));
}

// The empty text is held by every description, so it leaves out 3, 4 and 5, which the kAll rows do
// list: a text without a match drops the filter altogether. Line breaks around a pasted word are
// removed, so it finds the same 1 and 8 as the typed one.
void TestBadInputBrowser::descriptionSearch_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QList<int>>("codes");

    // A text no description holds lists every order, as no filter would.
    QTest::newRow("a word") << QStringLiteral("cartucho") << Entry::Typed << QList<int>{1, 8};
    QTest::newRow("with line breaks, pasted") << QStringLiteral("\r\ncartucho\r\n")
                                              << Entry::Pasted << QList<int>{1, 8};
    QTest::newRow("10 000 characters, pasted") << letters(10000) << Entry::Pasted << kAll;
    QTest::newRow("empty: every description holds it") << QString() << Entry::Typed
                                                       << QList<int>{1, 2, 6, 7, 8};
    QTest::newRow("outside Latin-1") << hostile::outsideLatin1() << Entry::Typed << kAll;
    // Each of these characters takes two UTF-16 units, so the QString is 20000 units long.
    QTest::newRow("outside the BMP, 10 000 times, pasted")
        << QString::fromUtf8("\U0001F600").repeated(10000) << Entry::Pasted << kAll;
    for (const char *text : {"1.234,56", "-5", "1e9", "31/02/2026"})
        QTest::addRow("%s", text) << QString::fromLatin1(text) << Entry::Typed << kAll;
    QTest::newRow("SQL words") << hostile::kDropTable << Entry::Typed << kAll;
}

void TestBadInputBrowser::descriptionSearch()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QList<int>, codes);
    Browser b;
    // The driver is set up before F11, which returns only after Return in the search box has
    // closed the dialog.
    ModalDriver driver(closing([&](QWidget *modal) {
        auto *search = qobject_cast<TFLocDescricao *>(modal);
        QVERIFY(search);
        enterText(search->EdPesquisa, value, how);
        QTest::keyClick(search->EdPesquisa, Qt::Key_Return);
    }));
    b.key(Qt::Key_F11);
    QVERIFY(driver.ran());
    QCOMPARE(b.codes(), listed(codes));
    QCOMPARE(b.dialogs.texts(), QStringList());
}

// shown is both the text expected in the box and the date searched. Refused rows leave it empty,
// because there the test adds the box's actual text to refusal, which is only the beginning of the
// message.
void TestBadInputBrowser::dateDialog_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");

    // The dialog's box corrects a date as it is typed and searches what it
    // shows; a date left halfway is refused. It opens on today.
    const QString format = QStringLiteral("dd/MM/yyyy");
    const QString today = QDate::currentDate().toString(format);
    const QString yesterday = QDate::currentDate().addDays(-1).toString(format);
    // remove() changes the string it is called on, so it works on a copy. The slashes need no
    // typing, as the box moves from day to month to year by itself.
    QTest::newRow("yesterday, typed") << QString(yesterday).remove(QLatin1Char('/'))
                                      << Entry::Typed << yesterday << QString();
    // February 2026 has 28 days, so the 31 is brought down to 28, whether typed or pasted.
    QTest::newRow("31/02/2026, typed") << QStringLiteral("31022026") << Entry::Typed
                                       << QStringLiteral("28/02/2026") << QString();
    QTest::newRow("31/02/2026, pasted") << QStringLiteral("31/02/2026") << Entry::Pasted
                                        << QStringLiteral("28/02/2026") << QString();
    QTest::newRow("1.234,56, typed, left halfway") << QStringLiteral("1.234,56") << Entry::Typed
                                                   << QString()
                                                   << QStringLiteral("Data inválida: ");
    QTest::newRow("erased") << QString() << Entry::Typed << QString()
                            << QStringLiteral("Data inválida: ");
    QTest::newRow("abc, typed, changes nothing") << QStringLiteral("abc") << Entry::Typed
                                                 << today << QString();
    // The nines fill the day as 09, the month as 09 and the year as 9999; the digits left over
    // change nothing.
    QTest::newRow("digits past the year, typed") << QString(20, QLatin1Char('9')) << Entry::Typed
                                                 << QStringLiteral("09/09/9999") << QString();
    QTest::newRow("with line breaks, pasted, changes nothing")
        << QStringLiteral("\n01/02/2026\n") << Entry::Pasted << today << QString();
    QTest::newRow("SQL quotes, pasted, changes nothing") << hostile::kOrTrue << Entry::Pasted
                                                         << today << QString();
}

void TestBadInputBrowser::dateDialog()
{
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    Browser b;
    // Kept outside the lambda, since the checks after the dialog has closed still need the text
    // its box showed.
    QString showing;
    ModalDriver driver(closing([&](QWidget *modal) {
        auto *dialog = qobject_cast<TFData *>(modal);
        QVERIFY(dialog);
        QDateEdit *box = dialog->dateEdit();
        box->setFocus();
        // A paste has to replace the whole date, while typing starts at the day and runs on from
        // there. For the erased row, Backspace clears the selected day only, which leaves the date
        // incomplete.
        if (how == Entry::Pasted) {
            box->selectAll();
            pasteText(box, value);
        } else {
            box->setSelectedSection(QDateTimeEdit::DaySection);
            if (value.isEmpty())
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                typeText(box, value);
        }
        showing = box->text();
        QTest::keyClick(box, Qt::Key_F6);
        // An accepted date is done here. A refused one must leave the dialog open with its text
        // unchanged, so that it can be corrected; Esc then closes it without a search.
        if (refusal.isEmpty())
            return;
        QCOMPARE(b.dialogs.texts(), QStringList{refusal + showing});
        QVERIFY(dialog->isVisible());
        QCOMPARE(box->text(), showing);
        QTest::keyClick(box, Qt::Key_Escape);
    }));
    b.form->MnPorDataAberturaClick();
    QVERIFY(driver.ran());
    if (!refusal.isEmpty()) {
        QCOMPARE(b.codes(), listed(kOpen));
        return;
    }
    QCOMPARE(showing, shown);
    // Checks the date handed to the query and not the orders found, so the row does not depend on
    // the days on which the demo orders were opened.
    QCOMPARE(b.form->QPesqOS->params().value(QStringLiteral("DATAABERTURA")).toDate(),
             QDate::fromString(shown, QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(b.dialogs.texts(), QStringList());
}

QTEST_MAIN(TestBadInputBrowser)
#include "tst_badinput_browser.moc"
