/*
 * Cuts a script into statements in one pass over its characters, and tells kinds of statement
 * apart by their opening words. The scanner gathers text in m_current up to the terminator;
 * finishStatement() then stores it or, for SET TERM, changes the terminator for what follows. The
 * tests at the end are anchored at the first character, so they expect the trimmed, comment-free
 * text that splitStatements() returns.
 */
#include "upgrade/SqlScript.h"

#include <QRegularExpression>

namespace dbscript {

namespace {

/// Collects statements while the scanner walks the script.
class Splitter
{
public:
    explicit Splitter(const QString &script)
        : m_script(script)
    {
    }

    QStringList run()
    {
        const int size = m_script.size();
        int i = 0;
        // Quotes are tested first, so ";" or "--" inside a literal stays text. The terminator is
        // tested after comments, so one inside a comment ends nothing.
        while (i < size) {
            const QChar c = m_script.at(i);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                i = copyQuoted(i, c);
            } else if (startsAt(i, QStringLiteral("--"))) {
                i = skipUntil(i + 2, QStringLiteral("\n"));
                m_current += QLatin1Char('\n');
            } else if (startsAt(i, QStringLiteral("/*"))) {
                i = skipUntil(i + 2, QStringLiteral("*/"));
                m_current += QLatin1Char(' ');
            } else if (startsAt(i, m_terminator)) {
                finishStatement();
                i += m_terminator.size();
            } else {
                m_current += c;
                ++i;
            }
        }
        // The last statement may come without a terminator.
        finishStatement();
        return m_statements;
    }

private:
    bool startsAt(int i, const QString &text) const
    {
        return QStringView(m_script).mid(i).startsWith(text);
    }

    /// Returns the index just past \a end, or the script's end.
    int skipUntil(int from, const QString &end) const
    {
        const int at = m_script.indexOf(end, from);
        return at < 0 ? m_script.size() : at + end.size();
    }

    /// Copies a quoted string or identifier whole; a doubled quote stays inside.
    int copyQuoted(int i, QChar quote)
    {
        m_current += quote;
        ++i;
        while (i < m_script.size()) {
            const QChar c = m_script.at(i);
            m_current += c;
            ++i;
            if (c == quote) {
                // In 'it''s' the second quote of the pair is taken here, so the string ends only
                // at the last one.
                if (i < m_script.size() && m_script.at(i) == quote) {
                    m_current += quote;
                    ++i;
                } else {
                    break;
                }
            }
        }
        return i;
    }

    void finishStatement()
    {
        const QString statement = m_current.trimmed();
        m_current.clear();
        if (statement.isEmpty())
            return;
        // With ";" in force, "SET TERM ^ ;" arrives here as "SET TERM ^" and makes "^" the
        // terminator; a later "SET TERM ; ^" restores ";". The command itself is not returned.
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = setTerm.match(statement);
        if (match.hasMatch()) {
            m_terminator = match.captured(1);
            return;
        }
        m_statements.append(statement);
    }

    // Held by reference: the script must outlive the splitter, as it does in splitStatements().
    const QString &m_script;
    QString m_terminator = QStringLiteral(";");
    QString m_current;
    QStringList m_statements;
};

bool matches(const QString &statement, const QString &pattern)
{
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

} // namespace

QStringList splitStatements(const QString &script)
{
    return Splitter(script).run();
}

bool isCommit(const QString &statement)
{
    // The closing "$" leaves out longer forms such as COMMIT RETAIN.
    return matches(statement, QStringLiteral("^COMMIT(\\s+WORK)?$"));
}

bool isRollback(const QString &statement)
{
    return matches(statement, QStringLiteral("^ROLLBACK(\\s+WORK)?$"));
}

bool isToolCommand(const QString &statement)
{
    return matches(statement, QStringLiteral("^SET\\s+(AUTODDL|NAMES|SQL\\s+DIALECT|ECHO|BAIL|LIST"
                                             "|COUNT|HEADING|WARNINGS|PLAN|STATS)\\b"));
}

bool isDdl(const QString &statement)
{
    return matches(statement, QStringLiteral("^(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT|GRANT"
                                             "|REVOKE)\\b"));
}

} // namespace dbscript
