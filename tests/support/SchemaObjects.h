#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace fb {
class Transaction;
}

/// Every object of a database's schema as "KIND NAME" -> its definition read
/// from the system tables: a table's columns with their types, lengths, nulls
/// and defaults; an index's table, uniqueness, direction and columns or
/// expression; a routine's parameters; a trigger's table, event and order;
/// generators and exceptions. The sources of the routines in \a withSource
/// ("PROCEDURE X", "TRIGGER Y", "VIEW Z") are part of their definition; the
/// others are compared by their interface alone, as the suite may word its
/// own bodies as it likes.
QMap<QString, QString> schemaObjects(fb::Transaction &transaction, const QStringList &withSource);

/// The lines where two schemas differ, for a failure message.
QStringList schemaDifferences(const QMap<QString, QString> &expected,
                              const QMap<QString, QString> &found);
