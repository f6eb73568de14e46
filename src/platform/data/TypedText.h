#pragma once

#include <QString>

namespace data {

/// What a person pasted into a one-line box, as the box keeps it: a line break
/// or tab between words becomes one space, one before the first or after the
/// last word goes; other control characters and half characters (a surrogate
/// without its pair) are dropped. Everything else is kept as it is.
QString oneLineText(const QString &text);

/// \a text cut to at most \a length UTF-16 units without splitting a character
/// outside the Basic Multilingual Plane: a pair that does not fit goes whole.
QString truncated(const QString &text, qsizetype length);

/// A text of any length for a message: cut to about \a limit characters,
/// keeping both ends and saying how long it was, so a pasted page does not
/// fill the screen.
QString shortened(const QString &text, qsizetype limit);

} // namespace data
