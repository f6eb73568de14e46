/*
 * Drives an amount box with key clicks, setText and setValue, then compares the text it shows with
 * the number it reports. Each method ending in _data fills a table, and Qt Test runs the method of
 * the same base name once per row, with a new box each time. One test puts two boxes in an active
 * window, because the text changes form as focus comes and goes.
 */
#include "platform/ui/AmountEdit.h"

#include <QTest>
#include <QVBoxLayout>

class TestAmountEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typing_data();
    void typing();
    void showsTheBrazilianFormOutOfFocus();
    void showsAValue_data();
    void showsAValue();
    void refusesPastedText_data();
    void refusesPastedText();
};

void TestAmountEdit::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("comma") << "12,5" << false << "12,5" << 12.5;
    QTest::newRow("point") << "12.5" << false << "12,5" << 12.5;
    // The first point becomes the comma, the second is dropped and the 3 joins the decimals: 1.5.3
    // reads 1,53.
    QTest::newRow("second separator ignored") << "1.5.3" << false << "1,53" << 1.53;
    QTest::newRow("letters ignored") << "1a2b" << false << "12" << 12.0;
    QTest::newRow("leading separator") << ",5" << false << ",5" << 0.5;
    QTest::newRow("trailing separator") << "7," << false << "7," << 7.0;
    QTest::newRow("minus refused") << "-3" << false << "3" << 3.0;
    QTest::newRow("minus allowed") << "-3.25" << true << "-3,25" << -3.25;
    QTest::newRow("empty") << "" << false << "" << 0.0;
}

void TestAmountEdit::typing()
{
    QFETCH(QString, keys);
    QFETCH(bool, negative);
    QFETCH(QString, text);
    QFETCH(double, value);
    ui::AmountEdit edit;
    edit.setAllowNegative(negative);
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.value(), value);
    // Half-typed text such as ",5" or "7,", and an empty box, must commit too.
    QVERIFY(edit.commit());
}

void TestAmountEdit::showsTheBrazilianFormOutOfFocus()
{
    QWidget window;
    auto layout = new QVBoxLayout(&window);
    auto amount = new ui::AmountEdit(&window);
    auto other = new ui::AmountEdit(&window);
    layout->addWidget(amount);
    layout->addWidget(other);
    window.show();
    // Focus events reach a widget only in an active window, and the reformatting checked below
    // hangs on them.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("1234.5"));
    other->setFocus();
    QCOMPARE(amount->text(), QStringLiteral("1.234,50"));
    QCOMPARE(amount->value(), 1234.5);

    // Back in the box the thousands point goes, so typing goes on cleanly.
    amount->setFocus();
    QCOMPARE(amount->text(), QStringLiteral("1234,50"));

    other->setDecimals(3);
    other->setValue(0.125);
    QCOMPARE(other->text(), QStringLiteral("0,125"));
}

void TestAmountEdit::showsAValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative") << -1234.5 << "-1.234,50";
    // In binary doubles this sum leaves about -5.6e-17, which must not show as "-0,00".
    QTest::newRow("residue of a sum") << 0.3 - (0.1 + 0.2) << "0,00";
    QTest::newRow("negative below half a cent") << -0.004 << "0,00";
}

void TestAmountEdit::showsAValue()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    ui::AmountEdit edit;
    edit.setAllowNegative(true);
    edit.setValue(value);
    QCOMPARE(edit.text(), text);
}

void TestAmountEdit::refusesPastedText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << "abc";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("minus infinity") << "-inf";
    QTest::newRow("not a number") << "nan";
    QTest::newRow("two commas") << "1,2,3";
}

void TestAmountEdit::refusesPastedText()
{
    QFETCH(QString, text);
    ui::AmountEdit edit;
    edit.setAllowNegative(true);
    // setText puts the text in whole, past the key filter that typing() exercises, much as a paste
    // does.
    edit.setText(text);
    QCOMPARE(edit.inputError(), QStringLiteral("Valor inválido: %1").arg(text));
    QCOMPARE(edit.value(), 0.0);
    QCOMPARE(edit.text(), text);
}

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestAmountEdit)
#include "tst_amountedit.moc"
