// Fixed-point amounts: any text parses to an amount or to nothing, an amount's
// text reads back as the amount to the cent, the field parser reads the same
// amount from the same text, and any double converts or is refused cleanly.
//
// The input is the text, read as UTF-8; its first eight bytes are also a
// double for the conversion.

#include "FuzzCheck.h"

#include "platform/data/DisplayFormat.h"
#include "platform/money/Currency.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

using money::Currency;

// The amount toString shows: to the cent, half away from zero.
qint64 centsOf(Currency amount)
{
    const __int128 units = amount.units();
    const __int128 magnitude = units < 0 ? -units : units;
    const __int128 cents = (magnitude + 50) / 100 * 100;
    return qint64(units < 0 ? -cents : cents);
}

void checkTextReadsBack(Currency amount, const QString &text)
{
    const QString shown = amount.toString();
    const std::optional<Currency> again = Currency::parse(shown);
    const QString detail = text + QLatin1String(" -> ") + shown;
    fuzz::check(again.has_value(), "an amount's text parses", detail);
    fuzz::check(again->units() == centsOf(amount), "an amount's text is the amount to the cent",
                detail);
}

// Both read Brazilian text the same way: where both take it, they agree to
// within the amount's four decimals.
void checkFieldParserAgrees(Currency amount, const QString &text)
{
    bool ok = false;
    const double number = data::parseNumber(text, &ok);
    if (!ok)
        return;
    const double difference = std::fabs(amount.toDouble() - number);
    fuzz::check(difference <= 0.00005 + std::fabs(number) * 1e-15,
                "the field parser reads the same amount",
                text + QLatin1String(" -> ") + QString::number(number, 'g', 17));
}

void checkDoubleConverts(const uint8_t *data, size_t size)
{
    double value = 0;
    if (size < sizeof value)
        return;
    std::memcpy(&value, data, sizeof value);
    const bool fits = std::isfinite(value) && std::fabs(value) < 9e14;
    try {
        const Currency amount = Currency::fromDouble(value);
        fuzz::check(std::fabs(amount.toDouble() - value) <= 0.00005 + std::fabs(value) * 1e-15,
                    "a double converts to the nearest amount", QString::number(value, 'g', 17));
        amount.toString();
    } catch (const std::out_of_range &) {
        fuzz::check(!fits, "a double that fits is never refused", QString::number(value, 'g', 17));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::text(data, size);
    if (const std::optional<Currency> amount = Currency::parse(text)) {
        checkTextReadsBack(*amount, text);
        checkFieldParserAgrees(*amount, text);
    }
    checkDoubleConverts(data, size);
    return 0;
}
