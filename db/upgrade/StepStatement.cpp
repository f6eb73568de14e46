/*
 * Sorts one upgrade statement into a kind by its opening words and compares the object it makes
 * with the engine's system tables. The constructor settles the kind, the names and the index
 * definition once; lack() and repair() then read the RDB$ tables anew at each call, in the
 * caller's transaction. Indexes are judged by indexState(), routines by storedSource() and the
 * other objects by exists(). Nothing here changes the database: repair() only hands back the SQL
 * for the caller to run.
 */
#include "upgrade/StepStatement.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QRegularExpression>

namespace dbupgrade {

namespace {

QRegularExpressionMatch matchStart(const QString &pattern, const QString &sql)
{
    // The "^" binds only to the first branch of an alternation, so a pattern with "|" must group
    // it. The dot also matches line breaks, which lets a closing "(.+)$" take a statement of
    // several lines.
    const QRegularExpression re(QStringLiteral("^") + pattern,
                                QRegularExpression::CaseInsensitiveOption
                                    | QRegularExpression::DotMatchesEverythingOption);
    return re.match(sql);
}

/// Blanks out, upper case: "(UPPER(NOME))" and "( upper(nome) )" are one index.
QString compact(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text.toUpper();
}

/// The body of a routine from its AS on, without the AS: what the engine keeps
/// (a trigger's source keeps the AS, a procedure's and a view's do not).
QString bodyAfterAs(const QString &source)
{
    // Only an AS outside parentheses counts, so one in a parameter list or a CAST is passed over,
    // and the letters in "BASE" are no match because of their neighbours. The first hit wins:
    // "VIEW V (A) AS SELECT X AS Y" gives " SELECT X AS Y". Without any AS the whole text comes
    // back.
    int depth = 0;
    for (int i = 0; i + 1 < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0
                 && source.mid(i, 2).compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0
                 && (i == 0 || !source.at(i - 1).isLetterOrNumber())
                 && (i + 2 == source.size() || !source.at(i + 2).isLetterOrNumber()))
            return source.mid(i + 2);
    }
    return source;
}

QString withoutLeadingAs(const QString &source)
{
    // Normalising comes first so that an AS followed by a line break also reads as "AS " and is
    // cut off.
    const QString text = normalisedSource(source);
    if (text.startsWith(QLatin1String("AS "), Qt::CaseInsensitive))
        return text.mid(3);
    return text;
}

QString routineWord(const QString &kind)
{
    if (kind == QLatin1String("TRIGGER"))
        return QStringLiteral("o gatilho");
    if (kind == QLatin1String("VIEW"))
        return QStringLiteral("a visão");
    if (kind == QLatin1String("FUNCTION"))
        return QStringLiteral("a função");
    return QStringLiteral("o procedimento");
}

bool hasRow(fb::Transaction &transaction, const QString &sql, const QVariantMap &params)
{
    // Null is read as "no row", so the queries passed here select the constant 1 and not a column
    // that could itself be null.
    return !fb::selectValue(transaction, sql, params).isNull();
}

} // namespace

QString normalisedSource(const QString &source)
{
    return source.simplified();
}

StepStatement::StepStatement(const QString &sql)
    : m_sql(sql.trimmed())
{
    // Allows quotes around the name but captures it without them. Each use adds one capture group,
    // which the group numbers below count on.
    const QString name = QStringLiteral("\"?(\\w+)\"?");
    if (auto m = matchStart(
            QStringLiteral("FILL\\s+IN\\s+PARTS\\s+OF\\s+(\\d+)\\s+(\\w+)\\.(\\w+)\\s+(.+)$"),
            m_sql);
        m.hasMatch()) {
        m_kind = Kind::Fill;
        // "FILL IN PARTS OF 500 T.ID UPDATE ..." gives part size 500, table T, key column ID, and
        // leaves only "UPDATE ..." in m_sql. A number too large for int converts to 0 and is
        // refused below together with a written 0.
        m_partSize = m.captured(1).toInt();
        m_table = m.captured(2).toUpper();
        m_keyColumn = m.captured(3).toUpper();
        m_name = m_table;
        m_sql = m.captured(4).trimmed();
        if (m_partSize <= 0)
            throw fb::Error(QStringLiteral("Partes de tamanho inválido: %1").arg(sql.left(80)));
    } else if (auto m = matchStart(QStringLiteral("CREATE\\s+TABLE\\s+") + name, m_sql);
               m.hasMatch()) {
        m_kind = Kind::Table;
        // Names are kept in upper case because the engine stores unquoted names that way, and the
        // system tables are searched by exact value.
        m_name = m.captured(1).toUpper();
    } else if (auto m = matchStart(QStringLiteral("ALTER\\s+TABLE\\s+") + name
                                       + QStringLiteral("\\s+ADD\\s+") + name,
                                   m_sql);
               m.hasMatch()
               && m.captured(2).compare(QLatin1String("CONSTRAINT"), Qt::CaseInsensitive) != 0) {
        // ADD CONSTRAINT does not get here: it matches none of the later patterns either and stays
        // Kind::Other, so it is not checked against the database.
        m_kind = Kind::Column;
        m_table = m.captured(1).toUpper();
        m_name = m.captured(2).toUpper();
    } else if (auto m = matchStart(QStringLiteral("CREATE\\s+(UNIQUE\\s+)?(?:(ASC|ASCENDING|DESC"
                                                  "|DESCENDING)\\s+)?INDEX\\s+")
                                       + name + QStringLiteral("\\s+ON\\s+") + name
                                       + QStringLiteral("\\s*(.*)$"),
                                   m_sql);
               m.hasMatch()) {
        m_kind = Kind::Index;
        m_unique = !m.captured(1).isEmpty();
        m_descending = m.captured(2).startsWith(QLatin1String("DESC"), Qt::CaseInsensitive);
        m_name = m.captured(3).toUpper();
        m_table = m.captured(4).toUpper();
        // "CREATE UNIQUE INDEX I ON T (A, b)" ends as "(A,B)", and "COMPUTED BY (Upper(A))" as
        // "(UPPER(A))". indexState() builds the same form from the system tables, so the two can
        // be compared as plain strings.
        QString definition = m.captured(5).trimmed();
        if (auto c = matchStart(QStringLiteral("COMPUTED\\s+(?:BY\\s+)?(.*)$"), definition);
            c.hasMatch()) {
            m_computed = true;
            definition = c.captured(1);
        }
        m_indexDefinition = compact(definition);
    } else if (auto m
               = matchStart(QStringLiteral("CREATE\\s+(?:SEQUENCE|GENERATOR)\\s+") + name, m_sql);
               m.hasMatch()) {
        m_kind = Kind::Sequence;
        m_name = m.captured(1).toUpper();
    } else if (auto m = matchStart(QStringLiteral("CREATE\\s+EXCEPTION\\s+") + name, m_sql);
               m.hasMatch()) {
        m_kind = Kind::Exception;
        m_name = m.captured(1).toUpper();
    } else if (auto m = matchStart(QStringLiteral("CREATE\\s+(OR\\s+ALTER\\s+)?(PROCEDURE|TRIGGER"
                                                  "|VIEW|FUNCTION)\\s+")
                                       + name,
                                   m_sql);
               m.hasMatch()) {
        m_kind = Kind::Routine;
        // Decides how lack() judges the routine: with OR ALTER the source is compared, with a
        // plain CREATE being there is enough.
        m_createOrAlter = !m.captured(1).isEmpty();
        m_routineKind = m.captured(2).toUpper();
        m_name = m.captured(3).toUpper();
    }
}

// Reads the source the engine keeps for the routine. The found flag tells a missing routine from
// one whose stored source is empty. Views share RDB$RELATIONS with tables, so the query asks for a
// view's BLR to keep a table of that name from matching.
QString StepStatement::storedSource(fb::Transaction &transaction, bool &found) const
{
    QString sql;
    if (m_routineKind == QLatin1String("PROCEDURE"))
        sql = QStringLiteral("SELECT RDB$PROCEDURE_SOURCE, 1 FROM RDB$PROCEDURES "
                             "WHERE RDB$PROCEDURE_NAME = :N");
    else if (m_routineKind == QLatin1String("TRIGGER"))
        sql = QStringLiteral("SELECT RDB$TRIGGER_SOURCE, 1 FROM RDB$TRIGGERS "
                             "WHERE RDB$TRIGGER_NAME = :N");
    else if (m_routineKind == QLatin1String("VIEW"))
        sql = QStringLiteral("SELECT RDB$VIEW_SOURCE, 1 FROM RDB$RELATIONS "
                             "WHERE RDB$RELATION_NAME = :N AND RDB$VIEW_BLR IS NOT NULL");
    else
        sql = QStringLiteral("SELECT RDB$FUNCTION_SOURCE, 1 FROM RDB$FUNCTIONS "
                             "WHERE RDB$FUNCTION_NAME = :N");
    fb::Statement statement(transaction, sql);
    statement.setParam(QStringLiteral("N"), m_name);
    statement.execute();
    found = statement.fetch();
    const QString source = found ? statement.value(0).toString() : QString();
    statement.close();
    return source;
}

bool StepStatement::exists(fb::Transaction &transaction) const
{
    const QVariantMap name{{QStringLiteral("N"), m_name}};
    switch (m_kind) {
    case Kind::Table:
        return hasRow(transaction,
                      QStringLiteral("SELECT 1 FROM RDB$RELATIONS "
                                     "WHERE RDB$RELATION_NAME = :N"),
                      name);
    case Kind::Column:
        return hasRow(transaction,
                      QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$RELATION_NAME = :T "
                                     "AND RDB$FIELD_NAME = :N"),
                      {{QStringLiteral("T"), m_table}, {QStringLiteral("N"), m_name}});
    case Kind::Sequence:
        return hasRow(transaction,
                      QStringLiteral("SELECT 1 FROM RDB$GENERATORS "
                                     "WHERE RDB$GENERATOR_NAME = :N"),
                      name);
    case Kind::Exception:
        return hasRow(transaction,
                      QStringLiteral("SELECT 1 FROM RDB$EXCEPTIONS "
                                     "WHERE RDB$EXCEPTION_NAME = :N"),
                      name);
    // Indexes and routines have their own checks, and Fill and Other make no object to look for;
    // lack() does not call this for them.
    default:
        return false;
    }
}

StepStatement::IndexState StepStatement::indexState(fb::Transaction &transaction) const
{
    // Gives one row per index column, in key order. The LEFT JOIN keeps expression indexes, which
    // have no segments.
    fb::Statement statement(
        transaction,
        QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0), "
                       "COALESCE(I.RDB$INDEX_TYPE, 0), I.RDB$EXPRESSION_SOURCE, "
                       "COALESCE(I.RDB$INDEX_INACTIVE, 0), TRIM(S.RDB$FIELD_NAME) "
                       "FROM RDB$INDICES I "
                       "LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                       "WHERE I.RDB$RELATION_NAME = :T "
                       "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    statement.setParam(QStringLiteral("T"), m_table);
    statement.execute();
    struct Found
    {
        bool unique, descending, inactive;
        QString definition;
    };
    QMap<QString, Found> indexes;
    while (statement.fetch()) {
        const QString indexName = statement.value(0).toString();
        // The rows of one index share this entry; its flags are simply set again to the same
        // values.
        Found &found = indexes[indexName];
        found.unique = statement.value(1).toInt() == 1;
        found.descending = statement.value(2).toInt() == 1;
        found.inactive = statement.value(4).toInt() == 1;
        if (!statement.isNull(3)) {
            found.definition = compact(statement.value(3).toString());
        } else if (!statement.isNull(5)) {
            QString &columns = found.definition;
            // Grows the list a column at a time: "(A)" after the first row, then the ")" is
            // chopped and "(A,B)" results. Column order matters, so "(B,A)" is another index.
            columns = columns.isEmpty() ? QStringLiteral("(") : columns.chopped(1) + u',';
            columns += statement.value(5).toString().toUpper() + u')';
        }
    }
    // An index of the wanted name settles the matter whatever its definition, since a second one
    // could not be created under that name.
    if (indexes.contains(m_name))
        return indexes.value(m_name).inactive ? IndexState::Inactive : IndexState::Present;
    // Under another name the index must be active and agree in direction and definition. A unique
    // index also serves a request for a plain one, but not the reverse.
    for (const Found &found : std::as_const(indexes)) {
        if (!found.inactive && found.descending == m_descending && (found.unique || !m_unique)
            && found.definition == m_indexDefinition)
            return IndexState::Present;
    }
    return IndexState::Missing;
}

QString StepStatement::lack(fb::Transaction &transaction) const
{
    switch (m_kind) {
    case Kind::Table:
        return exists(transaction) ? QString() : QStringLiteral("falta a tabela %1").arg(m_name);
    case Kind::Column:
        return exists(transaction)
                   ? QString()
                   : QStringLiteral("falta a coluna %1 da tabela %2").arg(m_name, m_table);
    case Kind::Sequence:
        return exists(transaction) ? QString() : QStringLiteral("falta o gerador %1").arg(m_name);
    case Kind::Exception:
        return exists(transaction) ? QString() : QStringLiteral("falta a exceção %1").arg(m_name);
    case Kind::Index:
        switch (indexState(transaction)) {
        case IndexState::Present:
            return {};
        case IndexState::Inactive:
            return QStringLiteral("o índice %1 da tabela %2 está inativo").arg(m_name, m_table);
        case IndexState::Missing:
            return QStringLiteral("falta o índice %1 da tabela %2").arg(m_name, m_table);
        }
        return {};
    case Kind::Routine: {
        bool found = false;
        const QString stored = storedSource(transaction, found);
        if (!found)
            return QStringLiteral("falta %1 %2").arg(routineWord(m_routineKind), m_name);
        // Only the text after AS is compared, with blanks evened out but letter case significant.
        // Both sides lose a leading AS because a trigger's stored source has one and a procedure's
        // does not.
        if (m_createOrAlter && withoutLeadingAs(stored) != withoutLeadingAs(bodyAfterAs(m_sql)))
            return QStringLiteral("%1 %2 difere do desta versão")
                .arg(routineWord(m_routineKind), m_name);
        return {};
    }
    case Kind::Fill:
    case Kind::Other:
        return {};
    }
    return {};
}

QString StepStatement::repair(fb::Transaction &transaction) const
{
    // An inactive index still holds its name, so creating it again would fail; it is activated
    // instead. Inactive is reported only for the index called m_name, so the name fits. Otherwise
    // the statement is returned even when nothing is lacking, so ask lack() first.
    if (m_kind == Kind::Index && indexState(transaction) == IndexState::Inactive)
        return QStringLiteral("ALTER INDEX %1 ACTIVE").arg(m_name);
    return m_sql;
}

} // namespace dbupgrade
