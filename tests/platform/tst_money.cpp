/*
 * Pins down the decimal arithmetic of Currency, which counts in units of one ten-thousandth, so
 * 1.2345 is 12345 units. Conversion from double and multiplication by a factor settle ties to the
 * even unit, while cents and displayed text round halves away from zero. Results out of range
 * throw std::out_of_range, but parse answers bad or too large text with an empty optional. Where a
 * test has a data table, its rows are the specification and the test function only applies them.
 */
#include "platform/money/Currency.h"

#include <QTest>

#include <limits>
#include <stdexcept>

using money::Currency;

Q_DECLARE_METATYPE(Currency)

class tst_Money : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromDouble_data();
    void fromDouble();
    void fromDoubleOutOfRange();
    void arithmetic();
    void multiplyByDouble_data();
    void multiplyByDouble();
    void overflowThrows();
    void roundedToCents_data();
    void roundedToCents();
    void percent();
    void splitInCents_data();
    void splitInCents();
    void toString_data();
    void toString();
    void parse_data();
    void parse();
};

void tst_Money::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("units");
    // Half a unit goes to the even neighbour: 0.5 gives 0, while 1.5 in the next row gives 2. Such
    // values have no exact binary form, so the tie must be judged on the decimal digits.
    QTest::newRow("tie down to even") << 0.00005 << qint64(0);
    QTest::newRow("tie up to even") << 0.00015 << qint64(2);
    QTest::newRow("tie 0.00025") << 0.00025 << qint64(2);
    QTest::newRow("tie 0.00035") << 0.00035 << qint64(4);
    QTest::newRow("tie on a whole amount") << 2.00005 << qint64(20000);
    QTest::newRow("negative tie") << -0.00015 << qint64(-2);
    QTest::newRow("above the tie") << 0.000051 << qint64(1);
    QTest::newRow("plain rounding") << 1.23456 << qint64(12346);
    QTest::newRow("binary noise") << 0.1 + 0.2 << qint64(3000);
    QTest::newRow("just under a cent in binary") << 19.99 << qint64(199900);
    // 1234567891234.5 units: the tie still has to be recognised with thirteen digits in front of
    // it, and 4 is even.
    QTest::newRow("large tie") << 123456789.12345 << qint64(1234567891234);
    QTest::newRow("tiny") << 1e-10 << qint64(0);
    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("negative zero") << -0.0 << qint64(0);
    // Gives 5e17 units, inside the qint64 limit of about 9.22e18.
    QTest::newRow("big whole") << 5e13 << qint64(500000000000000000);
    QTest::newRow("exact quarter") << 1234.25 << qint64(12342500);
}

void tst_Money::fromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, units);
    const Currency amount = Currency::fromDouble(value);
    QCOMPARE(amount.units(), units);
    QCOMPARE(amount.toDouble(), double(units) / 10000);
}

void tst_Money::fromDoubleOutOfRange()
{
    // 1e15 would need 1e19 units, past the qint64 limit. Infinity and NaN have no amount at all
    // and throw the same exception.
    for (const double value : {1e300, -1e300, 1e15, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Currency::fromDouble(value));
    }
}

void tst_Money::arithmetic()
{
    const Currency a = Currency::fromUnits(12345);  // 1,2345
    // Five units, so the sum below is 12345 + 5 = 12350.
    const Currency b = Currency::fromDouble(0.0005);
    QCOMPARE((a + b).units(), 12350);
    QCOMPARE((a - b).units(), 12340);
    QCOMPARE((b - a).units(), -12340);
    QCOMPARE((-a).units(), -12345);
    QCOMPARE((a * 3).units(), 37035);
    QCOMPARE((-2 * a).units(), -24690);
    Currency sum;
    sum += a;
    sum -= b;
    QCOMPARE(sum, a - b);
    QVERIFY(b < a);
    QVERIFY(a > -a);
    QVERIFY(a != b);
    // 0.00004 is 0.4 of a unit and rounds to nothing, which equals a default-constructed amount.
    QVERIFY(Currency() == Currency::fromDouble(0.00004));
}

void tst_Money::multiplyByDouble_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<double>("factor");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("exact") << qint64(33333) << 3.0 << qint64(99999);
    QTest::newRow("percentage") << qint64(100000) << 0.15 << qint64(15000);
    // Products follow the same tie rule: 1 x 0.5 gives 0, 3 x 0.5 = 1.5 gives 2, and the negative
    // row mirrors it with -2.
    QTest::newRow("tie down to even") << qint64(1) << 0.5 << qint64(0);
    QTest::newRow("tie up to even") << qint64(3) << 0.5 << qint64(2);
    QTest::newRow("negative factor") << qint64(3) << -0.5 << qint64(-2);
    // 1.1 is 1.100000000000000088... in binary; the decimal 1.1 is what was meant.
    QTest::newRow("decimal factor") << qint64(5) << 1.1 << qint64(6);
    QTest::newRow("fractional quantity") << qint64(29900) << 2.5 << qint64(74750);
    QTest::newRow("zero") << qint64(29900) << 0.0 << qint64(0);
}

void tst_Money::multiplyByDouble()
{
    QFETCH(qint64, units);
    QFETCH(double, factor);
    QFETCH(qint64, expected);
    // The factor may stand on either side, and both orders must round alike.
    QCOMPARE((Currency::fromUnits(units) * factor).units(), expected);
    QCOMPARE((factor * Currency::fromUnits(units)).units(), expected);
}

void tst_Money::overflowThrows()
{
    const Currency huge = Currency::fromUnits(std::numeric_limits<qint64>::max());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, huge + Currency::fromUnits(1));
    // The result would be exactly the qint64 minimum. It fits the type but must still throw,
    // because its negation would not fit.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, -huge - Currency::fromUnits(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, huge * 2);
    // A fractional factor must be range-checked as well as the integer one above.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, huge * 1.5);
}

void tst_Money::roundedToCents_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("whole") << qint64(1234500) << qint64(1234500);
    QTest::newRow("down") << qint64(1234549) << qint64(1234500);
    // One cent is 100 units, so 50 left over is the half that moves to the next cent.
    QTest::newRow("half up") << qint64(1234550) << qint64(1234600);
    // This row separates the rules: half a cent below zero goes away from zero to -100, where ties
    // to even would give 0.
    QTest::newRow("negative half") << qint64(-50) << qint64(-100);
    QTest::newRow("as shown") << qint64(1932840) << qint64(1932800);
}

void tst_Money::roundedToCents()
{
    QFETCH(qint64, units);
    QFETCH(qint64, expected);
    const Currency rounded = Currency::fromUnits(units).roundedToCents();
    QCOMPARE(rounded.units(), expected);
    // Rounding first must not change the text, so toString has to use the same rule as
    // roundedToCents.
    QCOMPARE(rounded.toString(), Currency::fromUnits(units).toString());
}

void tst_Money::percent()
{
    // 10% of 214.76 is 21.476: percent keeps all four decimals and leaves rounding to cents to the
    // caller.
    QCOMPARE(Currency::fromDouble(214.76).percent(10).units(), 214760);
    QCOMPARE(Currency::fromDouble(200).percent(12.5).units(), 250000);
    QCOMPARE(Currency::fromDouble(29.9).percent(150).units(), 448500);
    QCOMPARE(Currency::fromDouble(0.03).percent(50).units(), 150);
}

void tst_Money::splitInCents_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QStringList>("shares");
    // Each share is the amount divided and cut down to whole cents, and the last one takes what is
    // left: 100.00 - 2 x 33.33 = 33.34.
    QTest::newRow("100,00 in 3") << 100.0 << 3 << QStringList{"33,33", "33,33", "33,34"};
    QTest::newRow("110,00 in 3") << 110.0 << 3 << QStringList{"36,66", "36,66", "36,68"};
    QTest::newRow("214,76 in 3") << 214.76 << 3 << QStringList{"71,58", "71,58", "71,60"};
    QTest::newRow("0,05 in 3") << 0.05 << 3 << QStringList{"0,01", "0,01", "0,03"};
    QTest::newRow("999 999,99 in 3")
        << 999999.99 << 3 << QStringList{"333.333,33", "333.333,33", "333.333,33"};
    // Eleven equal shares and a last one: 11 x 8.33 = 91.63, which leaves 8.37.
    QTest::newRow("100,00 in 12") << 100.0 << 12
                                  << (QStringList(11, "8,33") << "8,37");
    QTest::newRow("110,00 in 12") << 110.0 << 12
                                  << (QStringList(11, "9,16") << "9,24");
    QTest::newRow("214,76 in 12") << 214.76 << 12
                                  << (QStringList(11, "17,89") << "17,97");
    // Five cents over twelve parts would give shares of zero, so the list is shorter than asked:
    // five shares of one cent.
    QTest::newRow("0,05 in 12: no share of nothing")
        << 0.05 << 12 << QStringList(5, "0,01");
    QTest::newRow("999 999,99 in 12") << 999999.99 << 12
                                      << (QStringList(11, "83.333,33") << "83.333,36");
    // 10.005 first becomes 10.01, half a cent going up, and only then is divided into 5.00 and
    // 5.01.
    QTest::newRow("sub-centavo rounded first") << 10.005 << 2 << QStringList{"5,00", "5,01"};
    QTest::newRow("nothing") << 0.0 << 3 << QStringList();
    // Zero parts gives an empty list, without a division by zero.
    QTest::newRow("no parts") << 10.0 << 0 << QStringList();
}

void tst_Money::splitInCents()
{
    QFETCH(double, amount);
    QFETCH(int, parts);
    QFETCH(QStringList, shares);
    const QList<Currency> split = Currency::fromDouble(amount).splitInCents(parts);
    QStringList texts;
    Currency sum;
    for (const Currency &share : split) {
        texts << share.toString();
        // A share with a fraction of a cent would look right as text, so the units are checked
        // too.
        QCOMPARE(share.units() % 100, 0);
        sum += share;
    }
    QCOMPARE(texts, shares);
    // An empty list has no sum to compare: 10.00 in zero parts would otherwise be measured against
    // 0.
    if (!split.isEmpty())
        QCOMPARE(sum, Currency::fromDouble(amount).roundedToCents());
}

void tst_Money::toString_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << qint64(12345000) << QStringLiteral("1.234,50");
    QTest::newRow("negative thousands") << qint64(-12345000) << QStringLiteral("-1.234,50");
    QTest::newRow("millions") << qint64(12345678910) << QStringLiteral("1.234.567,89");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0,00");
    QTest::newRow("below one") << qint64(7500) << QStringLiteral("0,75");
    QTest::newRow("hundreds") << qint64(9990000) << QStringLiteral("999,00");
    QTest::newRow("half cent rounds away") << qint64(50) << QStringLiteral("0,01");
    QTest::newRow("negative half cent") << qint64(-50) << QStringLiteral("-0,01");
    // -49 units round to zero, and the minus sign must go with them.
    QTest::newRow("no negative zero") << qint64(-49) << QStringLiteral("0,00");
    // 999.995 becomes 1,000.00, so rounding has to happen before the digits are grouped.
    QTest::newRow("carry into thousands") << qint64(9999950) << QStringLiteral("1.000,00");
}

void tst_Money::toString()
{
    QFETCH(qint64, units);
    QFETCH(QString, text);
    QCOMPARE(Currency::fromUnits(units).toString(), text);
}

void tst_Money::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");
    QTest::newRow("brazilian") << QStringLiteral("1.234,50") << true << qint64(12345000);
    QTest::newRow("comma") << QStringLiteral("12,5") << true << qint64(125000);
    // A dot can be the decimal sign as well as a group separator; "1.234.567" below is read as
    // groups.
    QTest::newRow("dot as decimal") << QStringLiteral("12.5") << true << qint64(125000);
    QTest::newRow("whole") << QStringLiteral(" 7 ") << true << qint64(70000);
    QTest::newRow("negative") << QStringLiteral("-3,75") << true << qint64(-37500);
    QTest::newRow("grouped, no decimals") << QStringLiteral("1.234.567") << true
                                          << qint64(12345670000);
    QTest::newRow("no integer part") << QStringLiteral(",5") << true << qint64(5000);
    QTest::newRow("trailing comma") << QStringLiteral("5,") << true << qint64(50000);
    // Digits past the fourth decimal are rounded to the even unit, as in fromDouble: 0.5 gives 0
    // and 1.5 gives 2.
    QTest::newRow("extra decimals tie down") << QStringLiteral("0,00005") << true << qint64(0);
    QTest::newRow("extra decimals tie up") << QStringLiteral("0,00015") << true << qint64(2);
    // The digits exceed what 64 bits can hold. The value is about 0.9 of a unit and must round to
    // 1 without overflowing on the way.
    QTest::newRow("38 decimals") << QStringLiteral(",000090001600000000000001844674407370955165")
                                 << true << qint64(1);
    // Leading zeros add nothing to the value, so they must not count as too large.
    QTest::newRow("many zeros") << QStringLiteral("0000000000000000000000000000000000000000012,5")
                                << true << qint64(125000);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("blank") << QStringLiteral("  ") << false << qint64(0);
    QTest::newRow("letters") << QStringLiteral("abc") << false << qint64(0);
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << false << qint64(0);
    QTest::newRow("trailing junk") << QStringLiteral("12,5x") << false << qint64(0);
    // A sign or a comma alone is no number: at least one digit is needed.
    QTest::newRow("sign only") << QStringLiteral("-") << false << qint64(0);
    QTest::newRow("comma only") << QStringLiteral(",") << false << qint64(0);
    QTest::newRow("double sign") << QStringLiteral("--5") << false << qint64(0);
    QTest::newRow("too large") << QStringLiteral("99999999999999999999") << false << qint64(0);
}

void tst_Money::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);
    const std::optional<Currency> amount = Currency::parse(text);
    QCOMPARE(amount.has_value(), valid);
    // A refused text leaves the optional empty, and reading it would be undefined; the 0 in those
    // rows is only a filler.
    if (valid)
        QCOMPARE(amount->units(), units);
}

QTEST_GUILESS_MAIN(tst_Money)
#include "tst_money.moc"
