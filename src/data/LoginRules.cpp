/*
 * Decides whether a login is needed and compares passwords by bringing the typed text to the
 * stored form; the stored value is not decoded.
 */
#include "LoginRules.h"

namespace {

bool isLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

QString storedPasswordForm(const QString &text, int codUsuario)
{
    QString stored = text;
    for (QChar &c : stored)
        c = QChar((c.unicode() + codUsuario) & 0xFF);
    return stored;
}

bool passwordMatches(const QString &typed, int codUsuario, const QString &stored)
{
    // The Latin-1 test is needed because the mask drops high bits: U+0141 would otherwise count as
    // "A" (0x41).
    return isLatin1(typed) && storedPasswordForm(typed, codUsuario) == stored;
}

bool loginRequired(bool workstationFound, const QString &online, int userCount)
{
    return workstationFound && online == QLatin1String("N") && userCount > 0;
}
