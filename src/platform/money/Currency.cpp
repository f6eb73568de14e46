/*
 * Does exact decimal arithmetic on amounts held as 64-bit counts of 1/10000. Doubles and typed
 * text are first turned into a whole mantissa and a power of ten, which roundScaled() brings to
 * units with ties to even. Sums and whole-number products are computed in 128 bits and pass
 * through narrow(), so an overflow throws instead of wrapping. Display and rounding to centavos go
 * another way, with halves away from zero.
 */
#include "Currency.h"

#include "platform/money/DigitGrouping.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace money {

namespace {

using Wide = __int128;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// Beyond 10^38 an __int128 overflows; a power that large only ever meets zero.
constexpr int kMaxPower = 38;

[[noreturn]] void outOfRange()
{
    throw std::out_of_range("Valor fora do intervalo aceito");
}

Wide powerOfTen(int exponent)
{
    Wide result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// The accepted range is symmetric and leaves out the lowest qint64, so a result from here can be
// negated without overflow.
qint64 narrow(Wide value)
{
    if (value > kMax || value < -kMax)
        outOfRange();
    return qint64(value);
}

// value * 10^exponent as a whole count, rounded to nearest with ties to even.
qint64 roundScaled(Wide mantissa, int exponent)
{
    if (mantissa == 0)
        return 0;
    if (exponent >= 0) {
        // 10^19 already exceeds the qint64 range, so no non-zero mantissa can fit beyond it.
        if (exponent > 19)
            outOfRange();
        const Wide factor = powerOfTen(exponent);
        // The bound is checked by division because the product itself could overflow 128 bits.
        const Wide limit = Wide(kMax) / factor;
        if (mantissa > limit || mantissa < -limit)
            outOfRange();
        return narrow(mantissa * factor);
    }
    // Callers keep the mantissa below 10^38, so dividing by 10^39 or more leaves less than a
    // tenth, which rounds to zero.
    if (-exponent > kMaxPower)
        return 0;
    const bool negative = mantissa < 0;
    const Wide magnitude = negative ? -mantissa : mantissa;
    const Wide divisor = powerOfTen(-exponent);
    Wide quotient = magnitude / divisor;
    // The remainder against what is left to the next whole count: doubling it
    // would overflow when the divisor is near the widest power of ten.
    const Wide remainder = magnitude % divisor;
    const Wide rest = divisor - remainder;
    // 15 over 10 gives quotient 1 with remainder and rest both 5; the tie meets an odd quotient
    // and goes up to 2, while 25 over 10 stays at 2.
    if (remainder > rest || (remainder == rest && quotient % 2 != 0))
        ++quotient;
    return narrow(negative ? -quotient : quotient);
}

struct Decimal
{
    Wide digits = 0;   // signed
    int exponent = 0;  // value = digits * 10^exponent
};

// The shortest text that reads back as the same double, as digits and a power.
Decimal shortestDecimal(double value)
{
    if (!std::isfinite(value))
        outOfRange();
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    Decimal decimal;
    int fractionDigits = 0;
    bool inFraction = false;
    bool negative = false;
    for (size_t i = 0; i < e; ++i) {
        const char c = text[i];
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            inFraction = true;
        } else {
            decimal.digits = decimal.digits * 10 + (c - '0');
            if (inFraction)
                ++fractionDigits;
        }
    }
    // 0.00015 is written as 1.5e-04: the digits make 15, and one fraction digit takes the exponent
    // from -4 to -5.
    decimal.exponent = std::stoi(text.substr(e + 1)) - fractionDigits;
    if (negative)
        decimal.digits = -decimal.digits;
    return decimal;
}

} // namespace

Currency Currency::fromDouble(double value)
{
    const Decimal decimal = shortestDecimal(value);
    return Currency(roundScaled(decimal.digits, decimal.exponent + 4));
}

std::optional<Currency> Currency::parse(const QString &input)
{
    QString text = input.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text = text.mid(1).trimmed();
    }
    // With a comma present the dots group thousands; a lone dot is a decimal point.
    QString integerPart = text;
    QString fractionPart;
    const int comma = int(text.indexOf(QLatin1Char(',')));
    if (comma >= 0) {
        integerPart = text.left(comma);
        fractionPart = text.mid(comma + 1);
        integerPart.remove(QLatin1Char('.'));
    } else if (text.count(QLatin1Char('.')) == 1) {
        const int dot = int(text.indexOf(QLatin1Char('.')));
        integerPart = text.left(dot);
        fractionPart = text.mid(dot + 1);
    } else {
        integerPart.remove(QLatin1Char('.'));
    }
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return std::nullopt;
    const QString digits = integerPart + fractionPart;
    // Leading zeros of the integer part cannot overflow; everything else can.
    Wide mantissa = 0;
    int significant = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        if (mantissa != 0 || c != QLatin1Char('0'))
            ++significant;
        if (significant > kMaxPower)
            return std::nullopt;
        mantissa = mantissa * 10 + (c.unicode() - '0');
    }
    try {
        // Each fraction digit uses up one of the four decimals: "0,00015" gives 15 with exponent
        // -1, a tie that rounds to 2 units.
        const qint64 units = roundScaled(mantissa, 4 - int(fractionPart.size()));
        return Currency(negative ? -units : units);
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
}

QString Currency::toString() const
{
    const bool negative = m_units < 0;
    const Wide magnitude = negative ? -Wide(m_units) : Wide(m_units);
    // Units become cents with halves away from zero: 12350 units give 124 cents, shown as 1,24,
    // and 12349 give 123.
    const Wide cents = (magnitude + 50) / 100;
    const QString whole = QString::number(qint64(cents / 100));
    const QString fraction = QStringLiteral("%1").arg(int(cents % 100), 2, 10, QLatin1Char('0'));
    // An amount of -49 units rounds to no cents and shows as "0,00", without a minus.
    const QString sign = negative && cents != 0 ? QStringLiteral("-") : QString();
    return sign + groupThousands(whole) + QLatin1Char(',') + fraction;
}

Currency Currency::roundedToCents() const
{
    const bool negative = m_units < 0;
    const Wide magnitude = negative ? -Wide(m_units) : Wide(m_units);
    const Wide cents = (magnitude + 50) / 100;
    return Currency(narrow(negative ? -cents * 100 : cents * 100));
}

Currency Currency::percent(double rate) const
{
    const Decimal decimal = shortestDecimal(rate);
    // The -2 is the division by one hundred: 7.5 percent of 1000000 units is 1000000 * 75 * 10^-3
    // = 75000, with a single rounding at the end.
    return Currency(roundScaled(Wide(m_units) * decimal.digits, decimal.exponent - 2));
}

QList<Currency> Currency::splitInCents(int parts) const
{
    const qint64 cents = roundedToCents().m_units / 100;
    QList<Currency> shares;
    if (parts <= 0 || cents <= 0)
        return shares;
    // Limiting the count to the cents keeps each share at one cent or more: 2 cents in 5 parts
    // make two shares.
    const qint64 count = std::min<qint64>(parts, cents);
    const qint64 share = cents / count;
    for (qint64 i = 1; i < count; ++i)
        shares << Currency(share * 100);
    // The last share takes up to count - 1 extra cents: 10000 cents in three are 3333, 3333 and
    // 3334.
    shares << Currency((cents - share * (count - 1)) * 100);
    return shares;
}

Currency Currency::operator-() const
{
    return Currency(narrow(-Wide(m_units)));
}

Currency &Currency::operator+=(Currency other)
{
    m_units = narrow(Wide(m_units) + other.m_units);
    return *this;
}

Currency &Currency::operator-=(Currency other)
{
    m_units = narrow(Wide(m_units) - other.m_units);
    return *this;
}

Currency operator*(Currency a, qint64 factor)
{
    return Currency(narrow(Wide(a.m_units) * factor));
}

Currency operator*(Currency a, double factor)
{
    const Decimal decimal = shortestDecimal(factor);
    return Currency(roundScaled(Wide(a.m_units) * decimal.digits, decimal.exponent));
}

} // namespace money
