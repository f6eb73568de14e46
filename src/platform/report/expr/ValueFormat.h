#pragma once

#include <QString>
#include <QVariant>

namespace report {

/// The text a report prints for a value: numbers with a Brazilian display
/// format ("###,##0.00" gives "1.234,50"), dates as dd/mm/yyyy or by a format
/// such as "dd/mm/yy", times as hh:nn, texts as they are, null as nothing.
/// A number is rounded to the format's decimals as roundDecimal() does.
QString formatValue(const QVariant &value, const QString &format = QString());

/// The one rounding rule of reports (ROUND, FORMAT and every formatted
/// number): to \a decimals digits after the point (before it, when
/// negative), half away from zero, on the number's shortest decimal text, so
/// 2.675 rounds to 2.68 however it is held in binary.
double roundDecimal(double value, int decimals);

} // namespace report
