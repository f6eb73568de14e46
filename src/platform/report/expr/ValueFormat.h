#pragma once

#include <QString>
#include <QVariant>

namespace report {

/// The text a report prints for a value: numbers with a Brazilian display
/// format ("###,##0.00" gives "1.234,50"), dates as dd/mm/yyyy or by a format
/// such as "dd/mm/yy", times as hh:nn, texts as they are, null as nothing.
QString formatValue(const QVariant &value, const QString &format = QString());

} // namespace report
