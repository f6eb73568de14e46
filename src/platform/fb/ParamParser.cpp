/*
 * Rewrites named parameters as positional ones in a single left-to-right scan. Strings, quoted
 * identifiers and comments are copied whole, so a colon inside them is never taken for a
 * parameter. Both the scan and the check for statements with a body rely on the same comment
 * skipper.
 */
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

/// Where the comment starting at \a i ends (past its "*/", or at its line
/// break), or -1 when no comment starts there.
qsizetype commentEnd(const QString &sql, qsizetype i)
{
    const QStringView rest = QStringView(sql).mid(i);
    if (rest.startsWith(QLatin1String("--"))) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? sql.size() : end;
    }
    if (rest.startsWith(QLatin1String("/*"))) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return -1;
}

// Comments may stand before the statement's first word, as in a query file.
bool declaresBody(const QString &sql)
{
    qsizetype start = 0;
    while (start < sql.size()) {
        if (sql.at(start).isSpace())
            ++start;
        else if (const qsizetype end = commentEnd(sql, start); end >= 0)
            start = end;
        else
            break;
    }
    // Anchored at the first word, so a later CREATE in the text does not count, and EXECUTE
    // PROCEDURE still has its parameters replaced.
    static const QRegularExpression body(
        QStringLiteral("(EXECUTE\\s+BLOCK|CREATE|ALTER|RECREATE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return body.match(sql, start, QRegularExpression::NormalMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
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
        // A doubled quote needs no case of its own: 'it''s' is copied as two literals side by
        // side. An unclosed one runs to the end.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = int(sql.indexOf(c, i + 1));
            const int stop = end < 0 ? length : end + 1;
            parsed.sql += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (const int stop = int(commentEnd(sql, i)); stop >= 0) {
            parsed.sql += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char(':') && i + 1 < length && isNameStart(sql.at(i + 1))) {
            // A repeated name shares one entry: "A = :id OR B = :ID" becomes "A = ? OR B = ?" with
            // names [ID] and placeholders [0, 0].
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
