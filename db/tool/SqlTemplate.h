#pragma once

#include <QMap>
#include <QString>

namespace dbscript {

/// \a text with every "{NAME}" replaced by its value in \a values. The values
/// are the generator's own numbers and SQL, never outside input.
QString fillSqlTemplate(QString text, const QMap<QString, QString> &values);

} // namespace dbscript
