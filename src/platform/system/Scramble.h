#pragma once

#include <QByteArray>
#include <QString>

namespace sys {

/// The shift of the password kept in the INI file. Stored files depend on it:
/// writer and reader must always use this same value.
inline constexpr int kScrambleShift = 7;

/// Each byte becomes (byte + shift) mod 256; unscramble subtracts it again.
QByteArray scramble(const QByteArray &text, int shift = kScrambleShift);
QByteArray unscramble(const QByteArray &text, int shift = kScrambleShift);
/// Latin-1 forms: one character per byte, so the result has the same length.
QString scramble(const QString &text, int shift = kScrambleShift);
QString unscramble(const QString &text, int shift = kScrambleShift);

} // namespace sys
