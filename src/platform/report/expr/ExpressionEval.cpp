/*
 * Computes the value of an expression tree. evaluate() recurses over a Node: literals and fields
 * come back directly, operators hand their evaluated operands to arithmetic() or comparison(), and
 * a Call goes to call(), which runs its arguments through evaluate() again. Values travel as
 * QVariant, null meaning a missing value, and toNumber(), toText() and truthy() convert them to
 * what an operator needs. Fields and the current time come from the ExpressionScope, so no result
 * is kept between calls. A failure leaves as a thrown QString, either from toNumber() or from
 * overflow().
 */
#include "platform/report/expr/ExpressionNode.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/FieldValue.h"
#include "platform/report/expr/ValueFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {

// Decides conditions for IIF, NOT, AND and OR. Null, false, zero and empty text are false and
// whatever else is true, so the text "0" counts as true, and so does a date.
bool truthy(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (data::value::isNumberVariant(value))
        return value.toDouble() != 0.0;
    if (value.metaType().id() == QMetaType::QString)
        return !value.toString().isEmpty();
    return true;
}

namespace expr {

namespace {

bool isText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString;
}

bool isDate(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QDate;
}

/// A number for arithmetic: null counts as zero (a missing discount is none),
/// text must read as a number.
QVariant toNumber(const QVariant &v)
{
    if (v.isNull())
        return qint64(0);
    if (data::value::isNumberVariant(v))
        return v;
    if (v.metaType().id() == QMetaType::Bool)
        return qint64(v.toBool() ? 1 : 0);
    // Text that does not parse falls out of this block to the throw below, so "abc" * 2 stops the
    // evaluation instead of counting as zero.
    if (isText(v)) {
        bool ok = false;
        const double d = data::parseNumber(v.toString(), &ok);
        if (ok)
            return d;
    }
    throw QStringLiteral("\"%1\" não é um número").arg(v.toString());
}

// Text passes through untouched; other values take their default printed form, and null becomes
// empty text, so joining a null adds nothing.
QString toText(const QVariant &v)
{
    return isText(v) ? v.toString() : formatValue(v);
}

[[noreturn]] void overflow()
{
    throw QStringLiteral("o resultado passa do maior número inteiro que o relatório calcula "
                         "(9.223.372.036.854.775.807)");
}

/// Whole-number arithmetic that refuses to wrap around.
qint64 checked(Op op, qint64 i, qint64 j)
{
    qint64 result = 0;
    bool wrapped = false;
    switch (op) {
    case Op::Add:
        wrapped = __builtin_add_overflow(i, j, &result);
        break;
    case Op::Subtract:
        wrapped = __builtin_sub_overflow(i, j, &result);
        break;
    // Stands for Multiply. Division must not come here: arithmetic() returns before this call for
    // Op::Divide.
    default:
        wrapped = __builtin_mul_overflow(i, j, &result);
        break;
    }
    if (wrapped)
        overflow();
    return result;
}

/// A double that stands for a whole number, refused past the 64-bit range.
qint64 wholeNumber(double value)
{
    // The limit is 2^63, because the largest qint64, 2^63 - 1, has no exact double. Converting a
    // double outside the range to qint64 is undefined behaviour, so the test has to come before
    // the cast.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2233720368547758e18)
        overflow();
    return qint64(value);
}

/// A count or a position: whole, within what an int holds.
int toInt(const QVariant &v)
{
    const double d = std::round(toNumber(v).toDouble());
    if (!std::isfinite(d))
        return 0;
    // Clamped before the cast, which would be undefined for a double beyond int. A length of 1e12
    // becomes the largest int, and 2.5 has already been rounded to 3.
    return int(std::clamp(d, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// The order of the tests sets the meaning. Text on either side turns Add into joining, so "2" +
// "3" gives "23", while "2" * "3" goes through toNumber() and gives 6. Dates come next, and only a
// date on the left gets date arithmetic.
QVariant arithmetic(Op op, const QVariant &a, const QVariant &b)
{
    if (op == Op::Add && (isText(a) || isText(b)))
        return toText(a) + toText(b);
    if (isDate(a) && (op == Op::Add || op == Op::Subtract)) {
        // Date minus date counts days, positive when a is the later one: 10 January minus 1
        // January gives 9. Otherwise b is a number of days, rounded by toInt().
        if (isDate(b) && op == Op::Subtract)
            return qint64(b.toDate().daysTo(a.toDate()));
        const qint64 days = toInt(b);
        return a.toDate().addDays(op == Op::Add ? days : -days);
    }
    const QVariant x = toNumber(a);
    const QVariant y = toNumber(b);
    if (op == Op::Divide) {
        // A null divisor lands here too, since toNumber() has made it zero. Other divisions are
        // done in double, so 7 / 2 gives 3.5.
        if (y.toDouble() == 0.0)
            return {}; // prints nothing rather than stopping the whole report
        return x.toDouble() / y.toDouble();
    }
    // Two whole operands stay in qint64, exact and checked for overflow; one fractional operand
    // moves the calculation to double.
    if (data::value::isIntegralVariant(x) && data::value::isIntegralVariant(y))
        return checked(op, x.toLongLong(), y.toLongLong());
    const double d = x.toDouble();
    const double e = y.toDouble();
    switch (op) {
    case Op::Add:
        return d + e;
    case Op::Subtract:
        return d - e;
    default:
        return d * e;
    }
}

/// -1, 0, 1; nullopt-like 2 when the values do not order (a null against a value).
int compare(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 0 : 2;
    // Whole numbers are compared as qint64, since a double cannot tell 9007199254740993 from
    // 9007199254740992.
    if (data::value::isIntegralVariant(a) && data::value::isIntegralVariant(b)) {
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((data::value::isNumberVariant(a) || a.metaType().id() == QMetaType::Bool)
        && (data::value::isNumberVariant(b) || b.metaType().id() == QMetaType::Bool)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // One side is a number and the other is not. Text that parses is compared by value, so 10 is
    // greater than "9"; as text it would come first. What does not parse goes on to the text
    // comparison.
    if (data::value::isNumberVariant(a) != data::value::isNumberVariant(b)) {
        bool ok = false;
        const QVariant &text = data::value::isNumberVariant(a) ? b : a;
        const double parsed = data::parseNumber(text.toString(), &ok);
        if (ok) {
            const double x = data::value::isNumberVariant(a) ? a.toDouble() : parsed;
            const double y = data::value::isNumberVariant(a) ? parsed : b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    }
    if (a.metaType() == b.metaType() && !isText(a)) {
        // Mostly for dates and times. Values Qt reports as unordered match none of the three tests
        // and are compared by their printed text.
        const QPartialOrdering order = QVariant::compare(a, b);
        if (order == QPartialOrdering::Less)
            return -1;
        if (order == QPartialOrdering::Greater)
            return 1;
        if (order == QPartialOrdering::Equivalent)
            return 0;
    }
    const int c = toText(a).compare(toText(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Turns the result of compare() into a yes or no. The code 2, null against a value, makes NotEqual
// true and the other five false. Two nulls give 0, so they are equal and also satisfy <= and >=.
QVariant comparison(Op op, const QVariant &a, const QVariant &b)
{
    const int c = compare(a, b);
    switch (op) {
    case Op::Equal:
        return c == 0;
    case Op::NotEqual:
        return c != 0;
    case Op::Less:
        return c == -1;
    case Op::LessEqual:
        return c == -1 || c == 0;
    case Op::Greater:
        return c == 1;
    default:
        return c == 1 || c == 0;
    }
}


// Runs one built-in function. Arguments are evaluated only when arg(i) is called, and again on
// each call, so cases that need a value twice keep it in a local. The indexes are not checked:
// node.args must respect the limits findFunction() reports.
QVariant call(const Node &node, const ExpressionScope &scope)
{
    auto arg = [&](int i) {
        return evaluate(*node.args[size_t(i)], scope);
    };
    const int count = int(node.args.size());
    switch (node.function) {
    case Function::Iif:
        // Only the chosen branch is evaluated, so an error in the other one is never raised.
        return truthy(arg(0)) ? arg(1) : arg(2);
    case Function::Format:
        return formatValue(arg(0), toText(arg(1)));
    case Function::Upper:
        return toText(arg(0)).toUpper();
    case Function::Lower:
        return toText(arg(0)).toLower();
    case Function::Trim:
        return toText(arg(0)).trimmed();
    case Function::Left:
        return toText(arg(0)).left(std::max(0, toInt(arg(1))));
    case Function::Right:
        return toText(arg(0)).right(std::max(0, toInt(arg(1))));
    case Function::Substr: {
        const QString text = toText(arg(0));
        // Positions start at 1 and anything lower counts as 1: SUBSTR("abcdef", 2, 3) takes three
        // characters from index 1, "bcd".
        const int start = std::max(1, toInt(arg(1))) - 1;
        return count > 2 ? text.mid(start, std::max(0, toInt(arg(2)))) : text.mid(start);
    }
    case Function::Length:
        return qint64(toText(arg(0)).size());
    case Function::Round: {
        const QVariant value = arg(0);
        // Tested before toNumber(), which would turn a missing value into 0; ROUND, TRUNC and ABS
        // of null stay null.
        if (value.isNull())
            return {};
        const int digits = std::clamp(count > 1 ? toInt(arg(1)) : 0, -18, 18);
        const QVariant number = toNumber(value);
        if (data::value::isIntegralVariant(number) && digits >= 0)
            return number;
        const double rounded = roundDecimal(number.toDouble(), digits);
        // With no decimals left the result becomes a qint64, so later arithmetic on it is exact:
        // ROUND(1250, -2) gives the whole number 1300.
        return digits <= 0 ? QVariant(wholeNumber(rounded)) : QVariant(rounded);
    }
    case Function::Trunc: {
        const QVariant value = arg(0);
        if (value.isNull())
            return {};
        const QVariant number = toNumber(value);
        return data::value::isIntegralVariant(number)
                       ? number
                       : QVariant(wholeNumber(std::trunc(number.toDouble())));
    }
    case Function::Abs: {
        const QVariant value = arg(0);
        if (value.isNull())
            return {};
        const QVariant n = toNumber(value);
        if (!data::value::isIntegralVariant(n))
            return std::fabs(n.toDouble());
        // The lowest qint64 has no positive counterpart, so the sign is changed by a checked
        // subtraction from 0.
        return n.toLongLong() < 0 ? checked(Op::Subtract, 0, n.toLongLong()) : n.toLongLong();
    }
    case Function::IsNull: {
        const QVariant value = arg(0);
        return value.isNull() || (isText(value) && value.toString().isEmpty());
    }
    case Function::Coalesce:
        for (int i = 0; i < count; ++i) {
            const QVariant value = arg(i);
            // Empty text is skipped like null, the same rule as ISNULL. Arguments after the first
            // usable one are not evaluated.
            if (!value.isNull() && !(isText(value) && value.toString().isEmpty()))
                return value;
        }
        return {};
    case Function::Today:
        return scope.now().date();
    case Function::Now:
        return scope.now();
    case Function::Year:
    case Function::Month:
    case Function::Day: {
        const QVariant value = arg(0);
        // A timestamp gives its date part; other values rely on QVariant's own conversion, which
        // reads ISO text such as "2024-03-05". What is no valid date yields null, not an error.
        QDate date = value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date()
                                                                   : value.toDate();
        if (!date.isValid())
            return {};
        if (node.function == Function::Year)
            return qint64(date.year());
        return qint64(node.function == Function::Month ? date.month() : date.day());
    }
    case Function::Text:
        return toText(arg(0));
    }
    return {};
}

} // namespace

// The three outputs are written only on a match; after false they hold what the caller put there.
// A new function needs an entry here and a case in call().
bool findFunction(const QString &name, Function *function, int *minArgs, int *maxArgs)
{
    struct Entry
    {
        const char *name;
        Function function;
        int min;
        int max;
    };
    static const Entry entries[] = {
            {"IIF", Function::Iif, 3, 3},       {"FORMAT", Function::Format, 2, 2},
            {"UPPER", Function::Upper, 1, 1},   {"LOWER", Function::Lower, 1, 1},
            {"TRIM", Function::Trim, 1, 1},     {"LEFT", Function::Left, 2, 2},
            {"RIGHT", Function::Right, 2, 2},   {"SUBSTR", Function::Substr, 2, 3},
            {"LENGTH", Function::Length, 1, 1}, {"ROUND", Function::Round, 1, 2},
            {"TRUNC", Function::Trunc, 1, 1},   {"ABS", Function::Abs, 1, 1},
            {"ISNULL", Function::IsNull, 1, 1}, {"COALESCE", Function::Coalesce, 1, 16},
            {"TODAY", Function::Today, 0, 0},   {"NOW", Function::Now, 0, 0},
            {"YEAR", Function::Year, 1, 1},     {"MONTH", Function::Month, 1, 1},
            {"DAY", Function::Day, 1, 1},       {"TEXT", Function::Text, 1, 1},
    };
    for (const Entry &entry : entries) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            *function = entry.function;
            *minArgs = entry.min;
            *maxArgs = entry.max;
            return true;
        }
    }
    return false;
}

QVariant evaluate(const Node &node, const ExpressionScope &scope)
{
    switch (node.op) {
    case Op::Literal:
        return node.literal;
    case Op::Field:
        // Read by slot number; node.field plays no part in evaluation.
        return scope.fieldValue(node.slot);
    case Op::Negate: {
        const QVariant v = toNumber(evaluate(*node.args[0], scope));
        if (!data::value::isIntegralVariant(v))
            return -v.toDouble();
        return checked(Op::Subtract, 0, v.toLongLong());
    }
    case Op::Not:
        return !truthy(evaluate(*node.args[0], scope));
    case Op::And:
        // The right side is evaluated only when the left one has not settled the answer, so a
        // left-hand test can shield a right side that would throw.
        return truthy(evaluate(*node.args[0], scope)) && truthy(evaluate(*node.args[1], scope));
    case Op::Or:
        return truthy(evaluate(*node.args[0], scope)) || truthy(evaluate(*node.args[1], scope));
    case Op::Join:
        return toText(evaluate(*node.args[0], scope)) + toText(evaluate(*node.args[1], scope));
    case Op::Add:
    case Op::Subtract:
    case Op::Multiply:
    case Op::Divide:
        return arithmetic(node.op, evaluate(*node.args[0], scope), evaluate(*node.args[1], scope));
    case Op::Equal:
    case Op::NotEqual:
    case Op::Less:
    case Op::LessEqual:
    case Op::Greater:
    case Op::GreaterEqual:
        return comparison(node.op, evaluate(*node.args[0], scope), evaluate(*node.args[1], scope));
    case Op::Call:
        return call(node, scope);
    }
    return {};
}

} // namespace expr
} // namespace report
