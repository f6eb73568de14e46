#pragma once

#include <QString>
#include <QStringList>

namespace dbscript {

/// Splits an isql-style script into statements: ";" ends a statement, "SET TERM"
/// changes the terminator for procedure bodies, comments are dropped, COMMIT is
/// kept as a statement of its own.
QStringList splitStatements(const QString &script);

bool isCommit(const QString &statement);
bool isRollback(const QString &statement);
/// Commands of the interactive tool that mean nothing to the engine.
bool isToolCommand(const QString &statement);
/// Metadata must be committed before later statements can use it.
bool isDdl(const QString &statement);

} // namespace dbscript
