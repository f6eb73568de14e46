/*
 * Drives input boxes with real key events and checks what the database kept. enterText is the
 * usual entry: it selects the old content, then hands the value to typeText or pasteText. A table
 * declared by addOutcomeColumns pairs each value with its expected outcome, and compareStored
 * judges the value read back.
 */
#include "HostileInput.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QTest>

void typeText(QWidget *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(box, char(c.unicode()));
            continue;
        }
        // One key press brings a whole character, both halves of a pair.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // The key code says nothing here; the box takes the character from the event's text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // Steps over the low half already sent, so a pair is not typed twice.
        i += length - 1;
    }
}

void pasteText(QWidget *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void enterText(QLineEdit *box, const QString &text, Entry how)
{
    box->setFocus();
    // With everything selected, the new value replaces the old one instead of joining it.
    box->selectAll();
    if (how == Entry::Pasted)
        pasteText(box, text);
    else if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        typeText(box, text);
}

void addOutcomeColumns()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("refusal");
}

// A failed check returns from this function only, so the calling test runs on, already marked as
// failed.
void compareStored(const QVariant &actual, const QVariant &expected)
{
    if (expected.isNull()) {
        QVERIFY2(actual.isNull(), qPrintable(actual.toString()));
        return;
    }
    QVERIFY2(!actual.isNull(), "nothing stored");
    switch (expected.typeId()) {
    case QMetaType::QDate:
        QCOMPARE(actual.toDate(), expected.toDate());
        break;
    case QMetaType::QTime:
        QCOMPARE(actual.toTime(), expected.toTime());
        break;
    case QMetaType::Double:
        QCOMPARE(actual.toDouble(), expected.toDouble());
        break;
    // Other kinds compare as text, so the number 7 matches "7".
    default:
        QCOMPARE(actual.toString(), expected.toString());
    }
}

namespace hostile {

QString letters(int length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

QString controlCharacters()
{
    return QString::fromUtf8("\r\nMaria\r\nJos\u00e9\tda\x01\x7f Silva\n");
}

QString outsideLatin1()
{
    return QString::fromUtf8("Conserto \u20ac 10 \U0001F600");
}

QString pairAtTheEdge(int length)
{
    // For length 5 this gives "abcd" plus two halves, six UTF-16 units.
    return letters(length - 1) + QString::fromUtf8("\U0001F600");
}

} // namespace hostile
