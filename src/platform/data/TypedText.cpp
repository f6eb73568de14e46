/*
 * Makes typed or pasted text fit one-line boxes and short messages. All lengths are UTF-16 units,
 * and each cut checks whether it falls inside a surrogate pair.
 */
#include "platform/data/TypedText.h"

#include <QLocale>

namespace data {

namespace {

bool breaksTheLine(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x2028
           || c == 0x2029 || c == 0x85;
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

QString oneLineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A break is only remembered here; its space is added when a kept character follows, so
    // trailing breaks leave nothing and "a\r\n\tb" becomes "a b".
    bool brokeLine = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tested before isControl, which also matches most of these characters and would drop them
        // without leaving a space.
        if (breaksTheLine(c.unicode())) {
            brokeLine = !out.isEmpty();
            continue;
        }
        const bool pair = c.isHighSurrogate() && i + 1 < text.size()
                          && text.at(i + 1).isLowSurrogate();
        if (!pair && (isControl(c.unicode()) || c.isSurrogate()))
            continue;
        if (brokeLine && c != QLatin1Char(' ') && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
        brokeLine = false;
        out += c;
        if (pair)
            out += text.at(++i);
    }
    return out;
}

QString truncated(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // A negative length counts as zero.
    qsizetype cut = qMax<qsizetype>(0, length);
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

QString shortened(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // With limit 90 the head has up to 60 units and the tail 30; the ellipsis and the length note
    // come on top.
    const QString head = truncated(text, limit * 2 / 3);
    QString tail = text.right(limit / 3);
    if (!tail.isEmpty() && tail.at(0).isLowSurrogate())
        tail.remove(0, 1);
    return head + QStringLiteral("…") + tail
           + QStringLiteral(" (%1 caracteres)").arg(brazil.toString(qlonglong(text.size())));
}

} // namespace data
