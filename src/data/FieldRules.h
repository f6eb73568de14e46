#pragma once

#include <QString>

namespace data { class Dataset; }

/// The display rules every form inherits from the data modules.
namespace fieldrules {

inline const QString MoneyFormat = QStringLiteral("###,##0.00");
inline const QString QuantityFormat = QStringLiteral("###,##0.000");
inline const QString PercentFormat = QStringLiteral("###,##0.00%");
inline const QString DateMask = QStringLiteral("!99/99/9999;1;_");
inline const QString TimeMask = QStringLiteral("!90:00;1;_");

/// The numeric format of a floating column by its name: quantities and
/// weights show three decimals, commission and discount limits a percentage,
/// every other floating column money.
QString numericFormat(const QString &fieldName);

/// Gives each field of the open dataset that has no format or mask of its own
/// the rule of its type and name (dates and times get their edit masks).
/// Runs at every open, so a changed SQL text keeps the rules.
void install(data::Dataset &dataset);

} // namespace fieldrules
