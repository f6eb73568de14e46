/*
 * Turns numbers into text by a mask and typed text back into numbers, both in Brazilian notation.
 * For output, a mask is cut at its semicolons, the section for the value's sign is picked and
 * parsed into a NumberPattern, and the rounded digits are laid out by that pattern. Without a
 * mask, or for infinity and NaN, a general form with up to 15 significant digits is used. Reading
 * takes no mask and works on the text alone.
 */
#include "platform/data/DisplayFormat.h"

#include "platform/money/DigitGrouping.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace data {

namespace {

/// One section of a numeric mask, split into literal text around the digits.
struct NumberPattern
{
    // Literal text before the first digit place. For a section without digit places it holds the
    // whole text, which formatNumber returns as it is.
    QString prefix;
    QString suffix;
    int integerDigits = 0;   // mandatory digits before the point
    int minDecimals = 0;
    // The number is rounded to maxDecimals, then trailing zeros are dropped down to minDecimals:
    // "0.0##" gives 3 and 1, so 2.5 shows as "2,5".
    int maxDecimals = 0;
    bool grouping = false;
    bool hasDigits = false;
};

// Quote marks stay in the pieces because parsePattern needs them to tell literals from digit
// places; a semicolon inside quotes does not split. The list has at least one entry, even for an
// empty mask, so callers may take at(0).
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

NumberPattern parsePattern(const QString &section)
{
    NumberPattern pattern;
    bool afterPoint = false;
    bool seenZero = false;
    int decimalsSeen = 0;
    QChar quote;
    QString literal;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!pattern.hasDigits) {
                pattern.prefix = literal;
                pattern.hasDigits = true;
            }
            // Text between digit places is dropped; only what follows the last place or the point
            // survives as the suffix.
            literal.clear();
            if (afterPoint) {
                ++decimalsSeen;
                pattern.maxDecimals = decimalsSeen;
                if (c == QLatin1Char('0'))
                    pattern.minDecimals = decimalsSeen;
            } else {
                seenZero = seenZero || c == QLatin1Char('0');
                // From the first '0' on, a '#' counts as mandatory too: "#,##0" asks for one
                // digit, "0##" for three.
                if (seenZero)
                    ++pattern.integerDigits;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            if (!pattern.hasDigits) {
                pattern.prefix = literal;
                pattern.hasDigits = true;
            }
            afterPoint = true;
            literal.clear();
        } else if (c == QLatin1Char(',') && pattern.hasDigits && !afterPoint) {
            pattern.grouping = true;
        } else {
            literal += c;
        }
    }
    if (pattern.hasDigits)
        pattern.suffix = literal;
    else
        pattern.prefix = literal;
    return pattern;
}

// Written out in full where 'g' would use an exponent, which nobody can type
// back into the field: 1e-05 is 0,00001 and 1.5e+20 is 150000000000000000000.
QString withoutExponent(const QString &general)
{
    const qsizetype e = general.indexOf(QLatin1Char('e'));
    if (e < 0)
        return general;
    const bool negative = general.startsWith(QLatin1Char('-'));
    QString digits = general.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(QLatin1Char('.'));
    // 'g' leaves one digit before the point, so the point goes exponent + 1 in.
    const int point = general.mid(e + 1).toInt() + 1;
    QString text;
    if (point <= 0)
        text = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    return negative ? QLatin1Char('-') + text : text;
}

QString generalFormat(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (std::isfinite(value))
        text = withoutExponent(text);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace

QString formatNumber(double value, const QString &format)
{
    if (format.isEmpty() || !std::isfinite(value))
        return generalFormat(value);

    const QStringList sections = splitSections(format);
    QString section = sections.at(0);
    bool signInSection = false;
    // An absent or empty section falls back to the first one. A negative section brings its own
    // sign, so "0.00;(0.00)" shows -5 as "(5,00)" with no minus added.
    if (value < 0 && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        signInSection = true;
    } else if (value == 0 && sections.size() > 2 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
    }

    const NumberPattern pattern = parsePattern(section);
    if (!pattern.hasDigits)
        return pattern.prefix;

    const QString fixed = QString::number(std::fabs(value), 'f', pattern.maxDecimals);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString decimals = point < 0 ? QString() : fixed.mid(point + 1);
    while (decimals.size() > pattern.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    // The sign goes only on a number that is not zero once rounded.
    const bool negative = value < 0 && !signInSection
                          && fixed.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // Without a mandatory integer digit a lone zero disappears: "#.00" shows 0.5 as ",50".
    if (integer == QLatin1String("0") && pattern.integerDigits == 0)
        integer.clear();
    while (integer.size() < pattern.integerDigits)
        integer.prepend(QLatin1Char('0'));
    // Grouping comes after the padding so that the added zeros are grouped as well.
    if (pattern.grouping)
        integer = money::groupThousands(integer);

    QString text = pattern.prefix + integer;
    if (!decimals.isEmpty())
        text += QLatin1Char(',') + decimals;
    text += pattern.suffix;
    return negative ? QLatin1Char('-') + text : text;
}

int formatDecimals(const QString &format)
{
    const NumberPattern pattern = parsePattern(splitSections(format).at(0));
    return pattern.hasDigits ? pattern.maxDecimals : -1;
}

// Strips a leading "R$", a trailing "%" and spaces, then settles what the points mean: "R$
// 1.234,50" becomes 1234.50. The percent sign does not scale, so "5%" is 5. On failure the result
// is 0.0, and ok, which may be null, is the only way to tell that from a typed zero.
double parseNumber(const QString &text, bool *ok)
{
    QString clean = text.trimmed();
    if (clean.startsWith(QLatin1String("R$")))
        clean = clean.mid(2).trimmed();
    if (clean.endsWith(QLatin1Char('%')))
        clean = clean.chopped(1).trimmed();
    clean.remove(QLatin1Char(' '));

    if (clean.contains(QLatin1Char(','))) {
        // Brazilian form: "." groups thousands, "," is the decimal separator.
        clean.remove(QLatin1Char('.'));
        clean.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (clean.count(QLatin1Char('.')) > 1) {
        // Several points can only be thousands separators, so "1.234.567" is 1234567; a single
        // point is kept as the decimal separator, so "1.234" is 1.234.
        clean.remove(QLatin1Char('.'));
    }

    bool converted = false;
    double value = 0;
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (plain.match(clean).hasMatch())
        value = clean.toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? value : 0.0;
}

} // namespace data
