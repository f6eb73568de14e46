#pragma once

#include "upgrade/SqlScript.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace fb { class Attachment; struct ConnectParams; }

namespace dbscript {

/// Runs every statement of the script, committing at each COMMIT and at the end.
void runScript(fb::Attachment &attachment, const QString &script);
/// Text of db/schema.sql (or db/demo.sql).
QString schemaScript();
QString demoScript();
/// The connection to a database the tool works on: dbupgrade::toolConnection().
fb::ConnectParams localParams(const QString &path);
/// Runs the schema on a new, empty database; with \a demo also the demo shop.
void fillDatabase(fb::Attachment &attachment, bool demo);
/// Creates a database file at \a path from the schema; with \a demo also loads
/// the demo shop. Throws fb::Error.
std::unique_ptr<fb::Attachment> createDatabase(const QString &path, bool demo);

} // namespace dbscript
