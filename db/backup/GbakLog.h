#pragma once

#include <QMap>
#include <QString>

namespace dbbackup {

/// Rows per table, by table name.
using TableCounts = QMap<QString, qint64>;

/// The rows per table that gbak's verbose log says it wrote (a backup) or
/// restored (a restore): the counts of its one snapshot transaction.
TableCounts countsInGbakLog(const QString &log);

/// The table gbak is busy with, from the last lines of its verbose log; empty
/// before the first.
QString tableInGbakLog(const QString &log);

} // namespace dbbackup
