/*
 * Turns typed text into a movement code: " 12 " gives 12, while empty text, "1,5" or a number
 * beyond int throws.
 */
#include "data/CashEntry.h"

#include "platform/fb/Error.h"

int cashEntryMovementCode(const QString &text)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok)
        throw fb::Error(
            QString::fromUtf8("\"%1\" não é um código de movimento válido").arg(text));
    return code;
}
