/*
 * Replaces keys in sorted order, so a placeholder inside an inserted value is filled too if its
 * key comes later.
 */
#include "SqlTemplate.h"

namespace dbscript {

QString fillSqlTemplate(QString text, const QMap<QString, QString> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    return text;
}

} // namespace dbscript
