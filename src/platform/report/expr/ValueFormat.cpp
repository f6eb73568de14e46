/*
 * Turns values into printed text and rounds numbers in decimal. formatValue() maps the QVariant's
 * type to a column type, rounds a fractional number with roundDecimal() to the decimals its format
 * asks for, and leaves the text to data::value::display(). Decimal counts are remembered per
 * format and per thread, so no lock is needed.
 */
#include "platform/report/expr/ValueFormat.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/FieldValue.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <string>

namespace report {

namespace {

/// data::formatDecimals, kept for the formats of the run: a column prints
/// the same format on every row.
int decimalsOf(const QString &format)
{
    thread_local QHash<QString, int> known;
    const auto found = known.constFind(format);
    if (found != known.constEnd())
        return *found;
    // Emptying the whole table keeps it bounded; a dropped format is simply worked out again.
    if (known.size() > 256) // formats made by expressions, row by row
        known.clear();
    return *known.insert(format, data::formatDecimals(format));
}

} // namespace

double roundDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // Shifts the point, rounds to a whole and shifts back: 1250 to -2 decimals becomes 12.5, then
    // 13, then 1300.
    if (decimals < 0) {
        const double scale = std::pow(10.0, -decimals);
        return roundDecimal(value / scale, 0) * scale;
    }
    // The shortest text that reads back as the value, written out in full.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof(text), std::fabs(value),
                                       std::chars_format::fixed);
    if (written.ec != std::errc())
        return value;
    std::string digits(text, written.ptr);
    const size_t point = digits.find('.');
    // Nothing to cut, so the value goes back unchanged, bit for bit.
    if (point == std::string::npos || digits.size() - point - 1 <= size_t(decimals))
        return value;
    // The first dropped digit alone decides. For 1.005 to 2 decimals it is the 5, so "1.00" is
    // raised to "1.01".
    const bool up = digits[point + 1 + size_t(decimals)] >= '5';
    digits.resize(point + 1 + size_t(decimals));
    if (up) {
        // Carry from the last kept digit leftwards, over the point.
        size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.')
                continue;
            if (digits[i] < '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            // Reached when every kept digit was a 9: 9.99 to 1 decimal goes from "9.9" to "0.0",
            // then "10.0".
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    double rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    // The digits were taken from the absolute value, so -2.5 rounds to -3, away from zero like
    // 2.5.
    return value < 0 ? -rounded : rounded;
}

QString formatValue(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    fb::ColumnType type = fb::ColumnType::String;
    QVariant shown = value;
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        type = fb::ColumnType::Date;
        break;
    case QMetaType::QTime:
        type = fb::ColumnType::Time;
        break;
    case QMetaType::QDateTime:
        type = fb::ColumnType::Timestamp;
        break;
    case QMetaType::Bool:
        type = fb::ColumnType::Boolean;
        break;
    case QMetaType::QByteArray:
        type = fb::ColumnType::BinaryBlob;
        break;
    default:
        if (data::value::isNumberVariant(value)) {
            type = data::value::isIntegralVariant(value) ? fb::ColumnType::BigInt
                                                         : fb::ColumnType::Double;
            const int decimals = decimalsOf(format);
            // Rounded before display() sees it, so printed numbers follow the same rule as ROUND.
            // A negative count means no rounding here.
            if (type == fb::ColumnType::Double && decimals >= 0)
                shown = roundDecimal(value.toDouble(), decimals);
        }
        break;
    }
    return data::value::display(type, shown, format);
}

} // namespace report
