/*
 * Describes a Firebird schema as a sorted map from "KIND NAME" to a one-line definition and
 * compares two such maps. schemaObjects runs one system-table query per kind through collect(),
 * which folds an object's rows into one text, and then appends the source of the objects the
 * caller lists. schemaDifferences compares those texts as plain strings, so both maps should be
 * built with the same withSource list.
 */
#include "SchemaObjects.h"

#include "platform/fb/Statement.h"

namespace {

/// Rows of \a sql as "KEY" (first column) -> the other columns joined, each
/// key's rows in the query's order.
void collect(fb::Transaction &transaction, const QString &kind, const QString &sql,
             QMap<QString, QString> &objects)
{
    fb::Statement statement(transaction, sql);
    statement.execute();
    while (statement.fetch()) {
        // System names can come padded with blanks, which would otherwise end up in the key.
        const QString key = kind + QLatin1Char(' ') + statement.value(0).toString().trimmed();
        QStringList parts;
        for (int column = 1; column < statement.columns().size(); ++column)
            parts << statement.value(column).toString().simplified();
        // The first row creates the entry and later rows are appended, so a table with columns A
        // and B reads "A,... | B,...". Row order is therefore part of the definition, hence the
        // ORDER BY in queries that give several rows per object.
        QString &definition = objects[key];
        if (!definition.isEmpty())
            definition += QStringLiteral(" | ");
        definition += parts.join(QLatin1Char(','));
    }
}

} // namespace

QMap<QString, QString> schemaObjects(fb::Transaction &transaction, const QStringList &withSource)
{
    QMap<QString, QString> objects;
    // The type columns shared by table fields and procedure parameters, put in place of %1 in both
    // queries.
    const QString type = QStringLiteral(
        "F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, "
        "F.RDB$CHARACTER_SET_ID");
    // Views are relations too, so they also appear here under a TABLE key. COALESCE makes a flag
    // left null equal to one stored as 0.
    collect(
        transaction, QStringLiteral("TABLE"),
        QStringLiteral("SELECT R.RDB$RELATION_NAME, TRIM(RF.RDB$FIELD_NAME), %1, "
                       "COALESCE(RF.RDB$NULL_FLAG, 0), RF.RDB$DEFAULT_SOURCE "
                       "FROM RDB$RELATIONS R "
                       "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 "
                       "ORDER BY R.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION")
            .arg(type),
        objects);
    // A primary key's index is named by the engine: the key says it, not the name.
    collect(transaction, QStringLiteral("INDEX"),
            QStringLiteral(
                "SELECT IIF(C.RDB$CONSTRAINT_TYPE IS NULL, I.RDB$INDEX_NAME, "
                "TRIM(C.RDB$CONSTRAINT_TYPE) || ' ' || TRIM(I.RDB$RELATION_NAME)), "
                "TRIM(I.RDB$RELATION_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0), "
                "COALESCE(I.RDB$INDEX_TYPE, 0), COALESCE(I.RDB$INDEX_INACTIVE, 0), "
                "I.RDB$EXPRESSION_SOURCE, TRIM(S.RDB$FIELD_NAME) "
                "FROM RDB$INDICES I "
                "LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                "LEFT JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 "
                "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"),
            objects);
    // The constant 1 stands as the definition: only the sequence's existence is compared, not its
    // current value, which changes with use.
    collect(transaction, QStringLiteral("SEQUENCE"),
            QStringLiteral("SELECT RDB$GENERATOR_NAME, 1 FROM RDB$GENERATORS "
                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
            objects);
    collect(transaction, QStringLiteral("EXCEPTION"),
            QStringLiteral("SELECT RDB$EXCEPTION_NAME, RDB$MESSAGE FROM RDB$EXCEPTIONS "
                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
            objects);
    // The left joins keep procedures without parameters; such a one gets a single row of empty
    // values, ",,,,,,". Sorting by parameter type before number keeps inputs and outputs apart, as
    // each group has its own numbering.
    collect(
        transaction, QStringLiteral("PROCEDURE"),
        QStringLiteral(
            "SELECT P.RDB$PROCEDURE_NAME, TRIM(PP.RDB$PARAMETER_NAME), PP.RDB$PARAMETER_TYPE, %1 "
            "FROM RDB$PROCEDURES P "
            "LEFT JOIN RDB$PROCEDURE_PARAMETERS PP ON PP.RDB$PROCEDURE_NAME = P.RDB$PROCEDURE_NAME "
            "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = PP.RDB$FIELD_SOURCE "
            "WHERE COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0 "
            "ORDER BY P.RDB$PROCEDURE_NAME, PP.RDB$PARAMETER_TYPE, PP.RDB$PARAMETER_NUMBER")
            .arg(type),
        objects);
    // One row per trigger: its table, when it fires, its position and whether it is inactive. The
    // body is added further down, on request.
    collect(
        transaction, QStringLiteral("TRIGGER"),
        QStringLiteral("SELECT RDB$TRIGGER_NAME, TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, "
                       "RDB$TRIGGER_SEQUENCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
        objects);
    // Entries of withSource must be written like the map's keys, for example "PROCEDURE
    // SPTOTALOS"; a bare name matches nothing. The sources go through collect(), which reduces
    // each run of white space to one blank, so a different line layout is no difference.
    const auto addSource = [&](const QString &kind, const QString &sql) {
        // A map of its own, so that sources nobody asked for do not reach the result.
        QMap<QString, QString> sources;
        collect(transaction, kind, sql, sources);
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            // Extends the definition found above. A view has no VIEW entry yet, so this creates
            // it, and a view that is not listed shows only under its TABLE key.
            if (withSource.contains(it.key()))
                objects[it.key()] += QStringLiteral(" | ") + it.value();
        }
    };
    addSource(
        QStringLiteral("PROCEDURE"),
        QStringLiteral("SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES"));
    addSource(QStringLiteral("TRIGGER"),
              QStringLiteral("SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS"));
    // Only views have a compiled RDB$VIEW_BLR, which leaves the tables out.
    addSource(QStringLiteral("VIEW"),
              QStringLiteral("SELECT RDB$RELATION_NAME, RDB$VIEW_SOURCE FROM RDB$RELATIONS "
                             "WHERE RDB$VIEW_BLR IS NOT NULL"));
    return objects;
}

QStringList schemaDifferences(const QMap<QString, QString> &expected,
                              const QMap<QString, QString> &found)
{
    QStringList lines;
    // Whole definitions are compared but only 400 characters of each are printed, so two long ones
    // that differ further on look alike in the message.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!found.contains(it.key()))
            lines << QStringLiteral("missing: %1").arg(it.key());
        else if (found.value(it.key()) != it.value())
            lines << QStringLiteral("differs: %1\n  expected %2\n  found    %3")
                         .arg(it.key(), it.value().left(400), found.value(it.key()).left(400));
    }
    // The first loop cannot see objects that exist only in the found map, so these need a pass of
    // their own.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!expected.contains(it.key()))
            lines << QStringLiteral("extra: %1").arg(it.key());
    }
    return lines;
}
