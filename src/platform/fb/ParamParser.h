#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace fb {

/// SQL with its ":NAME" parameters replaced by "?" placeholders.
struct ParsedSql
{
    QString sql;
    QStringList names;       ///< distinct names, upper case, in order of first use
    QVector<int> placeholders; ///< for each "?" in order, its index in names
};

/// Finds ":NAME" parameters outside strings, quoted identifiers and comments.
/// Statements whose bodies use ":variable" themselves (EXECUTE BLOCK, CREATE,
/// ALTER, RECREATE) are left as they are.
ParsedSql parseNamedParams(const QString &sql);

} // namespace fb
