#pragma once

#include <QString>
#include <QStringList>

namespace data {

/// The four statements that write a cached row back: each new value is a
/// parameter named after its column, the old key is ":OLD_<KEY>".
struct UpdateSql
{
    QString refreshSql;
    QString modifySql;
    QString insertSql;
    QString deleteSql;

    /// Builds the four statements for \a table from its column list; the key
    /// columns identify the row (old values in modify, refresh and delete).
    static UpdateSql forTable(const QString &table, const QStringList &keyColumns,
                              const QStringList &columns);
};

} // namespace data
