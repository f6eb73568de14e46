#pragma once

#include <QString>

namespace money {

/// Puts the Brazilian thousands separator into a run of digits: "1234567" ->
/// "1.234.567".
QString groupThousands(const QString &digits);

} // namespace money
