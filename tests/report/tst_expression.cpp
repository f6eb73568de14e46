/*
 * Checks the report expression language from text to value. evaluate() compiles a text, binds its
 * field references to slots of a fixed row, RowScope, and evaluates it against that row. One table
 * lists expressions with their results, another lists expressions that must fail with the reason
 * given, and a last test reads the field references of an expression that was compiled but not
 * bound.
 */
#include "platform/report/ReportError.h"
#include "platform/report/expr/Expression.h"
#include "platform/data/FieldValue.h"
#include "platform/report/expr/ValueFormat.h"

#include <QtTest>

using namespace report;

namespace {

/// Fields of one row by name; "P.VALOR" stands for a field of another pipeline.
class RowScope : public ExpressionScope
{
public:
    RowScope()
    {
        // Parallel to m_values: the index of a name is the slot of its value, so both lists must
        // grow together. The names are in capitals because resolve() looks them up that way.
        m_names = {"A", "B", "NOME", "DATA", "NULO", "P.VALOR"};
        m_values = {qint64(10), 2.5, QStringLiteral("Ana"), QDate(2024, 3, 15), QVariant(), 7.25};
    }

    // Turns a reference into a slot while the expression is being bound. The pipeline, if there is
    // one, is put before the field with a point, and capitals make the search ignore case: nome
    // gives slot 2, P.VALOR slot 5. An unknown field throws a ReportError, which errors() expects
    // to arrive as an ExpressionError naming the whole expression.
    int resolve(const FieldRef &ref) const
    {
        const QString name = ref.pipeline.isEmpty() ? ref.field : ref.pipeline + "." + ref.field;
        const qsizetype index = m_names.indexOf(name.toUpper());
        if (index < 0)
            throw ReportError(QStringLiteral("o campo \"%1\" não existe").arg(name));
        return int(index);
    }

    // No range check is needed, as slots come from resolve().
    QVariant fieldValue(int slot) const override { return m_values[slot]; }
    // A fixed moment, so that the row for TODAY() has a constant result.
    QDateTime now() const override { return QDateTime(QDate(2025, 1, 2), QTime(9, 30)); }

private:
    QStringList m_names;
    QVariantList m_values;
};

QVariant evaluate(const QString &text)
{
    RowScope scope;
    Expression expression = Expression::compile(text);
    // Binding comes between compiling and evaluating, because fieldValue() knows slots and not
    // names. The lambda holds a reference to scope, which outlives the expression.
    expression.bind([&](const FieldRef &ref) { return scope.resolve(ref); });
    return expression.evaluate(scope);
}

} // namespace

class TstExpression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void values_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("precedence") << "1 + 2 * 3" << QVariant(qint64(7));
        QTest::newRow("parentheses") << "(1 + 2) * 3" << QVariant(qint64(9));
        // Both operands are whole, 10 and 4, yet the result keeps its fraction.
        QTest::newRow("division is decimal") << "A / 4" << QVariant(2.5);
        // The result is a null value, not an error.
        QTest::newRow("division by zero prints nothing") << "A / 0" << QVariant();
        QTest::newRow("null counts as zero") << "NULO + 5" << QVariant(qint64(5));
        QTest::newRow("text joining") << "'Sr. ' & NOME" << QVariant("Sr. Ana");
        QTest::newRow("plus joins text") << "NOME + 1" << QVariant("Ana1");
        QTest::newRow("quote in text") << "'it''s'" << QVariant("it's");
        QTest::newRow("logic") << "A > B AND NOT (NOME = 'Bia')" << QVariant(true);
        QTest::newRow("or") << "A < 0 OR NOME <> 'Ana'" << QVariant(false);
        // The text is converted to a number here, while in NOME + 1 the number becomes text.
        QTest::newRow("text number compares by value") << "A = '10'" << QVariant(true);
        QTest::newRow("iif") << "IIF(A >= 10, 'alto', 'baixo')" << QVariant("alto");
        QTest::newRow("money format") << "FORMAT(1234.5, '###,##0.00')" << QVariant("1.234,50");
        QTest::newRow("date format") << "FORMAT(DATA, 'dd/mm/yyyy')" << QVariant("15/03/2024");
        QTest::newRow("nested text functions") << "UPPER(LEFT(NOME, 2))" << QVariant("AN");
        QTest::newRow("semicolon separates arguments")
                << "SUBSTR('abcdef'; 2; 3)" << QVariant("bcd");
        QTest::newRow("round") << "ROUND(1.2345, 2)" << QVariant(1.23);
        QTest::newRow("round to whole") << "ROUND(2.5)" << QVariant(qint64(3));
        QTest::newRow("isnull") << "ISNULL(NULO)" << QVariant(true);
        QTest::newRow("coalesce") << "COALESCE(NULO, 'x')" << QVariant("x");
        QTest::newRow("date plus days") << "DATA + 10" << QVariant(QDate(2024, 3, 25));
        QTest::newRow("days between") << "DATA - DATA" << QVariant(qint64(0));
        QTest::newRow("year") << "YEAR(DATA)" << QVariant(qint64(2024));
        QTest::newRow("length") << "LENGTH(NOME)" << QVariant(qint64(3));
        QTest::newRow("qualified field") << "P.VALOR * 2" << QVariant(14.5);
        QTest::newRow("today is the run's moment") << "TODAY()" << QVariant(QDate(2025, 1, 2));
        QTest::newRow("any case") << "iif(nome = 'Ana', true, false)" << QVariant(true);
        // One rounding rule: half away from zero on the decimal as written.
        QTest::newRow("format rounds as written") << "FORMAT(2.675, '###,##0.00')"
                                                  << QVariant("2,68");
        // As a double 2.675 lies slightly below its written value, so rounding the binary number
        // would give 2.67. Rounding the written decimal gives 2.68, here as in FORMAT.
        QTest::newRow("round rounds alike") << "ROUND(2.675, 2)" << QVariant(2.68);
        QTest::newRow("negative away from zero") << "FORMAT(-2.675, '0.00')"
                                                 << QVariant("-2,68");
        QTest::newRow("carry over the point") << "ROUND(9.995, 2)" << QVariant(10.0);
        // Negative places round to the left of the point: 1250 is 12.5 hundreds, and the half goes
        // away from zero to 13.
        QTest::newRow("round to hundreds") << "ROUND(1250, -2)" << QVariant(qint64(1300));
        QTest::newRow("a whole number stays") << "ROUND(7, 2)" << QVariant(qint64(7));
        // The sum is exactly the largest qint64; one more is an error, as errors_data() shows.
        QTest::newRow("largest whole number") << "9223372036854775806 + 1"
                                              << QVariant(qint64(9223372036854775807));
        // The point makes this a decimal number. The same digits without it are rejected as too
        // large in errors_data().
        QTest::newRow("twenty digits with a point") << "12345678901234567890.0 / 10"
                                                    << QVariant(1234567890123456789.0);
        // These are 2^53 + 1 and 2^53, which become the same double, so whole numbers must be
        // compared as integers.
        QTest::newRow("big whole numbers compare exactly")
                << "9007199254740993 > 9007199254740992" << QVariant(true);
    }

    void values()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        const QVariant value = evaluate(expression);
        QCOMPARE(value.isNull(), expected.isNull());
        if (data::value::isNumberVariant(expected))
            QCOMPARE(value.toDouble(), expected.toDouble());
        else
            QCOMPARE(value, expected);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ends early") << "1 +"
                                    << "termina antes da hora";
        QTest::newRow("unknown function") << "SHELL('rm')"
                                          << "função desconhecida \"SHELL\"";
        QTest::newRow("wrong argument count") << "IIF(1, 2)"
                                              << "IIF pede 3 argumento(s), recebeu 2";
        QTest::newRow("open quote") << "'abc"
                                    << "texto sem aspas de fechamento";
        QTest::newRow("stray character") << "A $ B"
                                         << "caractere \"$\" não permitido";
        QTest::newRow("missing parenthesis") << "(1 + 2"
                                             << "falta \")\"";
        QTest::newRow("unknown field") << "A + SALDO"
                                       << "o campo \"SALDO\" não existe";
        QTest::newRow("text where a number must be") << "NOME * 2"
                                                     << "\"Ana\" não é um número";
        // Deep nesting has to end in an ordinary error; a recursive parser without a limit would
        // run out of stack.
        QTest::newRow("nested too deep") << QString(100000, QLatin1Char('(')) + QLatin1Char('1')
                                         << "expressão aninhada demais";
        // Signs nest without parentheses, so the limit must count them too.
        QTest::newRow("signs too deep") << QString(100000, QLatin1Char('-')) + QLatin1Char('1')
                                        << "expressão aninhada demais";
        const char *overflow = "passa do maior número inteiro";
        QTest::newRow("product overflows") << "1000000000000000 * 1000000000000000" << overflow;
        QTest::newRow("sum overflows") << "9223372036854775807 + 1" << overflow;
        QTest::newRow("difference overflows") << "-9223372036854775807 - 2" << overflow;
        // The inner value is -2^63, the smallest qint64, which has no positive counterpart. It is
        // written as a subtraction because 9223372036854775808 does not fit as a whole number.
        QTest::newRow("negation overflows") << "-(-9223372036854775807 - 1)" << overflow;
        QTest::newRow("abs overflows") << "ABS(-9223372036854775807 - 1)" << overflow;
        QTest::newRow("trunc past whole numbers")
                << "TRUNC(100000000000000000000.0)" << overflow;
        QTest::newRow("twenty digits") << "12345678901234567890 * 1"
                                       << "o número 12345678901234567890 é grande demais";
    }

    void errors()
    {
        QFETCH(QString, expression);
        QFETCH(QString, reason);
        try {
            evaluate(expression);
            // Reached when the expression evaluates without an error, which is the failure here.
            QFAIL("no error");
        } catch (const ExpressionError &error) {
            // The message for the user must quote the full expression, while reason() holds the
            // cause and is matched in part.
            QVERIFY2(error.message().contains(QStringLiteral("\"%1\"").arg(expression)),
                     qPrintable(error.message()));
            QVERIFY2(error.reason().contains(reason), qPrintable(error.reason()));
        }
    }

    void fieldReferencesAreListed()
    {
        const Expression expression = Expression::compile("IIF(OS.TOTAL > 0, Itens.QTD, DESCONTO)");
        const std::vector<FieldRef> refs = expression.fieldRefs();
        // References come in the order of the text, and one without a pipeline has an empty
        // pipeline name.
        QCOMPARE(refs.size(), size_t(3));
        QCOMPARE(refs[0], (FieldRef{"OS", "TOTAL"}));
        QCOMPARE(refs[2], (FieldRef{"", "DESCONTO"}));
    }
};

// Runs on a QCoreApplication, as nothing here needs a display.
QTEST_GUILESS_MAIN(TstExpression)
#include "tst_expression.moc"
