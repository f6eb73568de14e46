/*
 * Checks number formatting with masks and the reading of typed numbers, both with Brazilian
 * separators: comma for decimals, point for thousands. Tables of rows feed formatNumber() and
 * parseNumber(), and one table goes through both, so text shown without a mask must read back as
 * the same number.
 */
#include "platform/data/DisplayFormat.h"

#include <QtTest>

using namespace data;

class TstDisplayFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsWithBrazilianSeparators_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money") << 1234.5 << "###,##0.00" << "1.234,50";
        // One comma in the mask turns on grouping for the whole number, not just for the last
        // three digits.
        QTest::newRow("millions") << 1234567.891 << "###,##0.00" << "1.234.567,89";
        QTest::newRow("below one") << 0.5 << "###,##0.00" << "0,50";
        QTest::newRow("zero") << 0.0 << "###,##0.00" << "0,00";
        QTest::newRow("negative") << -1234.5 << "###,##0.00" << "-1.234,50";
        // The sign is decided after rounding, so -0.001 does not show as -0,00.
        QTest::newRow("negative rounds to zero") << -0.001 << "###,##0.00" << "0,00";
        // The value sits just above the half because 2.675 itself is stored slightly below it in
        // binary.
        QTest::newRow("rounds up") << 2.675001 << "###,##0.00" << "2,68";
        QTest::newRow("quantity") << 3.0 << "###,##0.000" << "3,000";
        // The percent sign is plain text here; the value is not multiplied by 100.
        QTest::newRow("percent is literal") << 12.5 << "###,##0.00%" << "12,50%";
        QTest::newRow("no grouping") << 1234.5 << "0.00" << "1234,50";
        QTest::newRow("optional decimals") << 1.5 << "0.##" << "1,5";
        QTest::newRow("prefix literal") << 10.0 << "R$ ###,##0.00" << "R$ 10,00";
        QTest::newRow("quoted literal") << 2.0 << "0 'un.'" << "2 un.";
        // A second section takes over for negative numbers and brings its own sign, here the
        // parentheses, so no minus is added.
        QTest::newRow("negative section") << -3.0 << "0.00;(0.00)" << "(3,00)";
        // The third section is used for zero.
        QTest::newRow("zero section") << 0.0 << "0.00;-0.00;'zero'" << "zero";
        QTest::newRow("hash hides zero") << 0.0 << "#" << "";
        QTest::newRow("general") << 12.25 << "" << "12,25";
    }

    void formatsWithBrazilianSeparators()
    {
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatNumber(value, format), expected);
    }

    // The text a field shows without a format is one it reads back.
    void generalFormatReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small") << 0.00001 << "0,00001";
        // The sum leaves about 5.55e-17 instead of zero. It must come out in plain digits, without
        // an exponent, and with 15 significant digits.
        QTest::newRow("binary residue") << 0.1 + 0.2 - 0.3 << "0,0000000000000000555111512312578";
        QTest::newRow("large negative") << -1.5e20 << "-150000000000000000000";
        QTest::newRow("fifteen digits") << 1e15 << "1000000000000000";
        QTest::newRow("plain") << 1234.5 << "1234,5";
    }

    void generalFormatReadsBack()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatNumber(value, QString()), expected);
        bool ok = false;
        // QCOMPARE allows a tiny relative difference between doubles, so digits cut after the
        // fifteenth do not fail the check.
        QCOMPARE(parseNumber(expected, &ok), value);
        QVERIFY(ok);
    }

    void parsesCommaOrPointDecimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma") << "1,5" << true << 1.5;
        // A single point with no comma is a decimal point, while the repeated points in 1.234.567
        // can only separate thousands.
        QTest::newRow("point") << "1.5" << true << 1.5;
        QTest::newRow("thousands and comma") << "1.234,56" << true << 1234.56;
        QTest::newRow("thousands only") << "1.234.567" << true << 1234567.0;
        QTest::newRow("negative") << "-10,25" << true << -10.25;
        QTest::newRow("currency and spaces") << " R$ 12,00 " << true << 12.0;
        QTest::newRow("percent") << "15%" << true << 15.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    }

    void parsesCommaOrPointDecimals()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, expected);
        // Starts as the opposite of the expected flag, so a parseNumber() that never sets it fails
        // the test.
        bool converted = !ok;
        const double value = parseNumber(text, &converted);
        QCOMPARE(converted, ok);
        // The rows that must fail expect 0.0, so the return value on bad input is checked as well.
        QCOMPARE(value, expected);
    }
};

QTEST_GUILESS_MAIN(TstDisplayFormat)
#include "tst_displayformat.moc"
