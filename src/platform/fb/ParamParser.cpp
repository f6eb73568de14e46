#include "platform/fb/ParamParser.h"

#include <QRegularExpression>

namespace fb {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool declaresBody(const QString &sql)
{
    static const QRegularExpression body(
        QStringLiteral("^\\s*(EXECUTE\\s+BLOCK|CREATE|ALTER|RECREATE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return body.match(sql).hasMatch();
}

} // namespace

ParsedSql parseNamedParams(const QString &sql)
{
    ParsedSql parsed;
    if (declaresBody(sql)) {
        parsed.sql = sql;
        return parsed;
    }
    parsed.sql.reserve(sql.size());
    const int length = int(sql.size());
    int i = 0;
    while (i < length) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = int(sql.indexOf(c, i + 1));
            const int stop = end < 0 ? length : end + 1;
            parsed.sql += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('-') && i + 1 < length && sql.at(i + 1) == QLatin1Char('-')) {
            const int end = int(sql.indexOf(QLatin1Char('\n'), i));
            const int stop = end < 0 ? length : end;
            parsed.sql += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('/') && i + 1 < length && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            const int stop = end < 0 ? length : end + 2;
            parsed.sql += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char(':') && i + 1 < length && isNameStart(sql.at(i + 1))) {
            int end = i + 1;
            while (end < length && isNamePart(sql.at(end)))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1).toUpper();
            int index = int(parsed.names.indexOf(name));
            if (index < 0) {
                index = int(parsed.names.size());
                parsed.names.append(name);
            }
            parsed.placeholders.append(index);
            parsed.sql += QLatin1Char('?');
            i = end;
        } else {
            parsed.sql += c;
            ++i;
        }
    }
    return parsed;
}

} // namespace fb
