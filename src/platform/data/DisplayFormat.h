#pragma once

#include <QString>

namespace data {

/// Formats a number with a Delphi-style mask ("###,##0.00", "0.000",
/// "###,##0.00%") using Brazilian separators: 1234.5 -> "1.234,50".
QString formatNumber(double value, const QString &format);
/// The most decimals the mask's first section shows ("###,##0.00" 2, "0.###"
/// 3); -1 when it has no digit places (not a number's mask).
int formatDecimals(const QString &format);
/// Reads a number typed with "," or "." as decimal separator and "." as
/// thousands separator; ok is false when it does not convert.
double parseNumber(const QString &text, bool *ok);

} // namespace data
