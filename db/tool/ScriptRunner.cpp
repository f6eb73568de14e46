#include "ScriptRunner.h"

#include "DemoData.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <QFile>
#include <QRegularExpression>

namespace dbscript {

namespace {

/// Collects statements while the scanner walks the script.
class Splitter
{
public:
    explicit Splitter(const QString &script) : m_script(script) {}

    QStringList run()
    {
        const int size = m_script.size();
        int i = 0;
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
        static const QRegularExpression setTerm(
            QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = setTerm.match(statement);
        if (match.hasMatch()) {
            m_terminator = match.captured(1);
            return;
        }
        m_statements.append(statement);
    }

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

bool isCommit(const QString &statement)
{
    return matches(statement, QStringLiteral("^COMMIT(\\s+WORK)?$"));
}

bool isRollback(const QString &statement)
{
    return matches(statement, QStringLiteral("^ROLLBACK(\\s+WORK)?$"));
}

/// Commands of the interactive tool that mean nothing to the engine.
bool isToolCommand(const QString &statement)
{
    return matches(statement,
                   QStringLiteral("^SET\\s+(AUTODDL|NAMES|SQL\\s+DIALECT|ECHO|BAIL|LIST"
                                  "|COUNT|HEADING|WARNINGS|PLAN|STATS)\\b"));
}

/// Metadata must be committed before later statements can use it.
bool isDdl(const QString &statement)
{
    return matches(statement,
                   QStringLiteral("^(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT|GRANT"
                                  "|REVOKE)\\b"));
}

QString readScript(const QString &name)
{
    QString dir = qEnvironmentVariable("DORVANE_DB_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(DORVANE_DB_DIR);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        throw fb::Error(QStringLiteral("Não foi possível ler o script %1: %2")
                            .arg(file.fileName(), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

QStringList splitStatements(const QString &script)
{
    return Splitter(script).run();
}

void runScript(fb::Attachment &attachment, const QString &script)
{
    fb::Transaction transaction(attachment);
    for (const QString &statement : splitStatements(script)) {
        if (isCommit(statement)) {
            if (transaction.isActive())
                transaction.commit();
            continue;
        }
        if (isRollback(statement)) {
            if (transaction.isActive())
                transaction.rollback();
            continue;
        }
        if (isToolCommand(statement))
            continue;
        try {
            attachment.executeImmediate(transaction, statement);
            if (isDdl(statement))
                transaction.commit();
        } catch (const fb::Error &error) {
            // Name the statement: a script error is otherwise hard to place.
            throw fb::Error(error.message() + QStringLiteral("\n\n") + statement.left(300),
                            error.sqlCode(), error.gdsCode());
        }
    }
    if (transaction.isActive())
        transaction.commit();
}

QString schemaScript()
{
    return readScript(QStringLiteral("schema.sql"));
}

QString demoScript()
{
    return readScript(QStringLiteral("demo.sql"));
}

fb::ConnectParams localParams(const QString &path)
{
    fb::ConnectParams params;
    params.database = path;
    params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
    return params;
}

void fillDatabase(fb::Attachment &attachment, bool demo)
{
    runScript(attachment, schemaScript());
    if (demo) {
        runScript(attachment, demoScript());
        loadDemoData(attachment);
    }
}

std::unique_ptr<fb::Attachment> createDatabase(const QString &path, bool demo)
{
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::create(localParams(path));
    fillDatabase(*attachment, demo);
    return attachment;
}

} // namespace dbscript
