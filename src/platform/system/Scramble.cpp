#include "Scramble.h"

namespace sys {

namespace {

// The mask keeps the result in 0..255 for any shift, negative ones included.
QByteArray shifted(QByteArray text, int shift)
{
    for (char &c : text)
        c = char((static_cast<unsigned char>(c) + shift) & 0xFF);
    return text;
}

} // namespace

QByteArray scramble(const QByteArray &text, int shift)
{
    return shifted(text, shift);
}

QByteArray unscramble(const QByteArray &text, int shift)
{
    return shifted(text, -shift);
}

QString scramble(const QString &text, int shift)
{
    return QString::fromLatin1(scramble(text.toLatin1(), shift));
}

QString unscramble(const QString &text, int shift)
{
    return QString::fromLatin1(unscramble(text.toLatin1(), shift));
}

} // namespace sys
