/*
 * Builds database files in the state they have before an upgrade and runs the upgrade steps on
 * them. The suite-only origin is made backwards: the full schema is created, the steps' own
 * statements are read to learn which objects they make, and those objects are dropped again. A new
 * kind of object in the steps therefore has to be known to kindWord() and given a fitting place in
 * the drop order.
 */
#include "UpgradedDatabase.h"

#include "ScriptRunner.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/StepStatement.h"
#include "upgrade/UpgradeSteps.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <QFile>

namespace upgraded {

namespace {

QString readFixture(const QString &name)
{
    QFile file(QStringLiteral(DORVANE_SOURCE_DIR "/tests/db/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw fb::Error(QStringLiteral("Não foi possível ler %1").arg(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

QString kindWord(dbupgrade::StepStatement::Kind kind, const QString &sql)
{
    using Kind = dbupgrade::StepStatement::Kind;
    switch (kind) {
    case Kind::Table:
        return QStringLiteral("TABLE");
    case Kind::Index:
        return QStringLiteral("INDEX");
    case Kind::Sequence:
        return QStringLiteral("SEQUENCE");
    case Kind::Exception:
        return QStringLiteral("EXCEPTION");
    case Kind::Routine:
        for (const char *word : {"PROCEDURE", "TRIGGER", "VIEW", "FUNCTION"}) {
            // Only the text before the first parenthesis is searched, so "CREATE PROCEDURE P (A
            // INTEGER)" is judged by "CREATE PROCEDURE P " and its parameters cannot match.
            if (sql.section(QLatin1Char('('), 0, 0)
                    .contains(QLatin1String(word), Qt::CaseInsensitive))
                return QLatin1String(word);
        }
        return {};
    default:
        // An empty word makes objectsOfTheSteps() leave the statement out, so createAt() drops
        // nothing for it.
        return {};
    }
}

} // namespace

Origin originFromEnvironment()
{
    const QString origin = qEnvironmentVariable("DORVANE_TEST_SCHEMA_ORIGIN");
    if (origin == QLatin1String("primeira-versao"))
        return Origin::FirstVersion;
    if (origin == QLatin1String("suite"))
        return Origin::SuiteOnly;
    // An unset variable and an unknown value both end here.
    return Origin::Fresh;
}

QStringList objectsOfTheSteps()
{
    QStringList objects;
    for (const dbupgrade::UpgradeStep &step : dbupgrade::upgradeSteps()) {
        for (const QString &sql : step.statements) {
            const dbupgrade::StepStatement statement(sql);
            const QString kind = kindWord(statement.kind(), sql);
            if (!kind.isEmpty())
                objects << kind + QLatin1Char(' ') + statement.objectName();
        }
    }
    return objects;
}

void createAt(const QString &path, Origin origin)
{
    std::unique_ptr<fb::Attachment> attachment
        = fb::Attachment::create(dbscript::localParams(path));
    if (origin == Origin::FirstVersion) {
        dbscript::runScript(*attachment, readFixture(QStringLiteral("schema-first-version.sql")));
        return;
    }
    dbscript::runScript(*attachment, dbscript::schemaScript());
    if (origin == Origin::Fresh) {
        // Only a fresh database is recorded as created; the other two origins are left for
        // upgrade() to work on.
        dbupgrade::SchemaUpgrade(*attachment).recordCreated();
        return;
    }
    // The suite's database: what the steps make is taken away again, the last
    // made first and the routines before the tables and indexes they use.
    QStringList objects = objectsOfTheSteps();
    std::reverse(objects.begin(), objects.end());
    const auto rank = [](const QString &object) {
        if (object.startsWith(QLatin1String("TRIGGER")))
            return 0;
        if (object.startsWith(QLatin1String("PROCEDURE"))
            || object.startsWith(QLatin1String("VIEW")))
            return 1;
        return object.startsWith(QLatin1String("INDEX")) ? 2 : 3;
    };
    // The sort must be stable to keep the reversed order within a rank. Steps making TABLE A,
    // INDEX I, TRIGGER T, TABLE B are reversed to B, T, I, A and then dropped as T, I, B, A.
    std::stable_sort(objects.begin(), objects.end(),
                     [&rank](const QString &a, const QString &b) { return rank(a) < rank(b); });
    fb::Transaction transaction(*attachment);
    for (const QString &object : std::as_const(objects)) {
        // Each drop is committed before the next one, so an object's dependencies are gone by the
        // time the things it used are dropped.
        transaction.start();
        attachment->executeImmediate(transaction, QStringLiteral("DROP ") + object);
        transaction.commit();
    }
}

void upgrade(const QString &path)
{
    std::unique_ptr<fb::Attachment> attachment
        = fb::Attachment::connect(dbscript::localParams(path));
    dbupgrade::SchemaUpgrade(*attachment, QStringLiteral("tests")).run();
}

} // namespace upgraded
