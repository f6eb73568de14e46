/*
 * Generates the SQL for one table from its names alone. The names go into the text unquoted and
 * upper-cased, while values appear only as parameters, so whoever runs a statement must bind
 * parameters under the names built here.
 */
#include "platform/data/UpdateSql.h"

namespace data {

namespace {

// For keys A and B with prefix OLD_ this gives "A = :OLD_A AND B = :OLD_B". An empty key list
// gives an empty condition, so callers need at least one key column.
QString keyCondition(const QStringList &keys, const QString &prefix)
{
    QStringList terms;
    for (const QString &key : keys)
        terms << QStringLiteral("%1 = :%2%1").arg(key, prefix);
    return terms.join(QLatin1String(" AND "));
}

} // namespace

UpdateSql UpdateSql::forTable(const QString &table, const QStringList &keyColumns,
                              const QStringList &columns)
{
    // A row cannot be inserted or found again without its key, so the key
    // columns always belong to the written columns.
    QStringList all;
    for (const QString &key : keyColumns) {
        if (!columns.contains(key, Qt::CaseInsensitive))
            all << key.toUpper();
    }
    for (const QString &column : columns)
        all << column.toUpper();
    QStringList keys;
    for (const QString &key : keyColumns)
        keys << key.toUpper();
    const QString name = table.toUpper();

    QStringList assignments;
    QStringList values;
    for (const QString &column : std::as_const(all)) {
        assignments << QStringLiteral("%1 = :%1").arg(column);
        values << QLatin1Char(':') + column;
    }

    UpdateSql sql;
    // The key is bound here under its plain column name, without OLD_.
    sql.refreshSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                         .arg(all.join(QLatin1String(", ")), name,
                              keyCondition(keys, QString()));
    // SET also writes the key columns, so the new key is :ID and the row is found by :OLD_ID; one
    // shared name could not carry both values.
    sql.modifySql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                        .arg(name, assignments.join(QLatin1String(", ")),
                             keyCondition(keys, QStringLiteral("OLD_")));
    sql.insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(name, all.join(QLatin1String(", ")),
                             values.join(QLatin1String(", ")));
    sql.deleteSql = QStringLiteral("DELETE FROM %1 WHERE %2")
                        .arg(name, keyCondition(keys, QStringLiteral("OLD_")));
    return sql;
}

} // namespace data
