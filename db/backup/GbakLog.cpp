/*
 * Reads gbak's verbose log with line patterns, either whole for the rows of each table or just for
 * the table it reached last.
 */
#include "backup/GbakLog.h"

#include <QRegularExpression>

namespace dbbackup {

namespace {

const QRegularExpression &tableLine()
{
    // The multiline option lets ^ and $ match at each line, which the search over a whole log in
    // tableInGbakLog needs.
    static const QRegularExpression re(
        QStringLiteral("^gbak:\\s*(?:writing|restoring) data for table (\\S+)\\s*$"),
        QRegularExpression::MultilineOption);
    return re;
}

} // namespace

TableCounts countsInGbakLog(const QString &log)
{
    static const QRegularExpression countLine(
        QStringLiteral("^gbak:\\s*(\\d+) records (?:written|restored)\\s*$"));
    TableCounts counts;
    QString table;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = tableLine().match(line); m.hasMatch()) {
            table = m.captured(1);
            // Starts at 0 so that a table without any count line is still listed, as countRows
            // lists empty tables too.
            counts.insert(table, 0);
        } else if (const QRegularExpressionMatch c = countLine.match(line);
                   c.hasMatch() && !table.isEmpty()) {
            // gbak repeats the count as it goes; the table's last one is its total.
            counts.insert(table, c.captured(1).toLongLong());
        }
    }
    return counts;
}

QString tableInGbakLog(const QString &log)
{
    QString table;
    QRegularExpressionMatchIterator it = tableLine().globalMatch(log);
    while (it.hasNext())
        table = it.next().captured(1);
    return table;
}

} // namespace dbbackup
