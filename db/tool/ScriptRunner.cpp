/*
 * Creates databases from the SQL scripts. createDatabase makes the file and fillDatabase runs the
 * schema, records the upgrade steps as done and, for the demo, adds the shop's data. runScript
 * drives the transaction from the script's own COMMIT and ROLLBACK lines.
 */
#include "ScriptRunner.h"

#include "DemoData.h"

#include "upgrade/SchemaUpgrade.h"
#include "upgrade/SqlScript.h"
#include "upgrade/ToolConnection.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <QFile>

namespace dbscript {

namespace {

QString readScript(const QString &name)
{
    // The environment variable takes precedence over the directory compiled into the program.
    QString dir = qEnvironmentVariable("DORVANE_DB_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(DORVANE_DB_DIR);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        throw fb::Error(QStringLiteral("Não foi possível ler o script %1: %2")
                            .arg(file.fileName(), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

void runScript(fb::Attachment &attachment, const QString &script)
{
    fb::Transaction transaction(attachment);
    for (const QString &statement : splitStatements(script)) {
        if (isCommit(statement)) {
            // A COMMIT right after a DDL statement finds the transaction already committed below,
            // so it is passed over.
            if (transaction.isActive())
                transaction.commit();
            continue;
        }
        if (isRollback(statement)) {
            if (transaction.isActive())
                transaction.rollback();
            continue;
        }
        if (isToolCommand(statement))
            continue;
        try {
            attachment.executeImmediate(transaction, statement);
            // Firebird carries out DDL at the commit, so the statements that follow can use the
            // new object only after this.
            if (isDdl(statement))
                transaction.commit();
        } catch (const fb::Error &error) {
            // Name the statement: a script error is otherwise hard to place.
            throw fb::Error(error.message() + QStringLiteral("\n\n") + statement.left(300),
                            error.sqlCode(), error.gdsCode());
        }
    }
    // Keeps the work of a script that does not end in COMMIT.
    if (transaction.isActive())
        transaction.commit();
}

QString schemaScript()
{
    return readScript(QStringLiteral("schema.sql"));
}

QString demoScript()
{
    return readScript(QStringLiteral("demo.sql"));
}

fb::ConnectParams localParams(const QString &path)
{
    return dbupgrade::toolConnection(path);
}

// The order matters: recordCreated writes to a table that the schema makes, and loadDemoData
// updates the company row.
void fillDatabase(fb::Attachment &attachment, bool demo)
{
    runScript(attachment, schemaScript());
    // The schema holds what every upgrade step makes.
    dbupgrade::SchemaUpgrade(attachment, QStringLiteral("dorvane-db create")).recordCreated();
    if (demo) {
        runScript(attachment, demoScript());
        loadDemoData(attachment);
    }
}

std::unique_ptr<fb::Attachment> createDatabase(const QString &path, bool demo)
{
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::create(localParams(path));
    fillDatabase(*attachment, demo);
    return attachment;
}

} // namespace dbscript
