// The ":NAME" parameters of a statement's text: any text gives a result, names
// come only from outside strings, quoted identifiers and comments, and the
// rewritten text holds one "?" per parameter found.

#include "FuzzCheck.h"

#include "platform/fb/ParamParser.h"

#include <QSet>

namespace {

void checkShape(const QString &sql, const fb::ParsedSql &parsed)
{
    QSet<QString> distinct;
    for (const QString &name : parsed.names) {
        fuzz::check(!name.isEmpty() && (name.at(0).isLetter() || name.at(0) == QLatin1Char('_')),
                    "a name starts with a letter or \"_\"", name);
        fuzz::check(name == name.toUpper(), "names are upper case", name);
        distinct.insert(name);
    }
    fuzz::check(distinct.size() == parsed.names.size(), "names are distinct");

    // Each name is listed when first used, so the first uses count 0, 1, 2...
    int nextNew = 0;
    for (const int index : parsed.placeholders) {
        fuzz::check(index >= 0 && index <= nextNew && index < parsed.names.size(),
                    "placeholders point at names in order of first use");
        if (index == nextNew)
            ++nextNew;
    }
    fuzz::check(nextNew == parsed.names.size(), "every name is used");
    fuzz::check(parsed.sql.count(QLatin1Char('?'))
                    == sql.count(QLatin1Char('?')) + parsed.placeholders.size(),
                "one \"?\" per parameter occurrence", parsed.sql);
}

bool hasNoParameters(const QString &sql)
{
    const fb::ParsedSql parsed = fb::parseNamedParams(sql);
    return parsed.names.isEmpty() && parsed.placeholders.isEmpty() && parsed.sql == sql;
}

QString doubled(QString text, QChar quote)
{
    return text.replace(quote, QString(2, quote));
}

// Whatever the text holds, inside a string, a quoted identifier or a comment
// it is no parameter.
void checkQuotedTextHasNoNames(const QString &sql)
{
    const QChar apostrophe = QLatin1Char('\'');
    const QChar quote = QLatin1Char('"');
    fuzz::check(hasNoParameters(QStringLiteral("SELECT '%1' FROM RDB$DATABASE")
                                    .arg(doubled(sql, apostrophe))),
                "no names inside a string");
    fuzz::check(hasNoParameters(QStringLiteral("SELECT 1 AS \"%1\" FROM RDB$DATABASE")
                                    .arg(doubled(sql, quote))),
                "no names inside a quoted identifier");
    QString block = sql;
    block.replace(QLatin1Char('*'), QLatin1Char(' '));
    fuzz::check(hasNoParameters(QStringLiteral("SELECT 1 /*%1*/ FROM RDB$DATABASE").arg(block)),
                "no names inside a block comment");
    QString line = sql;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    fuzz::check(hasNoParameters(QStringLiteral("SELECT 1 --%1\nFROM RDB$DATABASE").arg(line)),
                "no names inside a line comment");
}

// A comment or blank lines before a statement change nothing about it.
void checkLeadingCommentChangesNothing(const QString &sql, const fb::ParsedSql &parsed)
{
    static const QStringList leads = {QStringLiteral("/* nota */ "),
                                      QStringLiteral("-- nota\n"), QStringLiteral("\n  ")};
    for (const QString &lead : leads) {
        const fb::ParsedSql led = fb::parseNamedParams(lead + sql);
        fuzz::check(led.sql == lead + parsed.sql && led.names == parsed.names
                        && led.placeholders == parsed.placeholders,
                    "a leading comment changes nothing", lead + sql);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = fuzz::text(data, size);
    const fb::ParsedSql parsed = fb::parseNamedParams(sql);
    checkShape(sql, parsed);
    fuzz::check(hasNoParameters(parsed.sql), "the rewritten text holds no parameter",
                parsed.sql);
    checkQuotedTextHasNoNames(sql);
    checkLeadingCommentChangesNothing(sql, parsed);
    return 0;
}
