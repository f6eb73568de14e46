#pragma once

#include <QString>
#include <QStringList>

namespace fb {
class Attachment;
}

/// Databases as shops have them before an upgrade, for the upgrade tests.
namespace upgraded {

/// Where a database comes from: db/schema.sql as it stands, the schema of
/// the first version this program shipped (tests/db/fixtures), or the suite's
/// objects alone (db/schema.sql less every object an upgrade step makes).
enum class Origin { Fresh, FirstVersion, SuiteOnly };

/// "DORVANE_TEST_SCHEMA_ORIGIN": "primeira-versao" or "suite" make every
/// test database of this process an upgraded one of that origin.
Origin originFromEnvironment();

/// Creates the database file \a path of \a origin, not upgraded.
void createAt(const QString &path, Origin origin);

/// The objects every upgrade step makes, as "KIND NAME" ("TABLE X", "INDEX Y").
QStringList objectsOfTheSteps();

/// Runs every upgrade step on the file \a path; throws fb::Error.
void upgrade(const QString &path);

} // namespace upgraded
