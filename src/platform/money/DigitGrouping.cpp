/*
 * Puts a dot wherever the characters still to come are a multiple of three; a sign would count
 * too.
 */
#include "platform/money/DigitGrouping.h"

namespace money {

QString groupThousands(const QString &digits)
{
    QString grouped;
    const int count = int(digits.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace money
