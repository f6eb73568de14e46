#pragma once

#include <QString>

namespace ui {

/// What an amount box takes: an optional minus, digits, "." and at most one
/// ",". The field layer reads it: a "," makes the dots thousands, a lone "."
/// is the decimal point, as a typed "." is. "12," and ",5" count too, as they
/// stand while being typed; ok is false when the text is no amount.
double parseAmountText(const QString &text, bool *ok);
/// What an amount box shows: "1.234,50" with \a decimals decimals, without the
/// thousands points while \a editing so that typing goes on cleanly.
QString amountText(double value, int decimals, bool editing);

} // namespace ui
