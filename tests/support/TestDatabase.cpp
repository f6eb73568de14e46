/*
 * Gives each test its own database file by copying a template that is built on first use and kept
 * for the rest of the process. The constructor picks the template for the content, copies it into
 * the object's temporary folder, connects through the chosen engine and starts a transaction.
 * Schema-only and demo templates are built separately, each either straight from the scripts or by
 * upgrading an older origin.
 */
#include "TestDatabase.h"

#include "DemoData.h"
#include "ScriptRunner.h"
#include "UpgradedDatabase.h"

#include "platform/fb/Error.h"

#include <QFile>

#include <stdexcept>

namespace {

/// Databases this process made once from the scripts; each test copies one.
/// Copying a closed file is far faster than running the schema per test.
class Templates
{
public:
    static Templates &instance()
    {
        static Templates templates;
        return templates;
    }

    QString pathFor(TestDatabase::Content content)
    {
        const bool demo = content == TestDatabase::Content::Demo;
        QString &path = demo ? m_demo : m_schema;
        if (path.isEmpty()) {
            if (!m_dir.isValid())
                throw std::runtime_error("cannot create a temporary folder for test databases");
            const QString file = m_dir.filePath(demo ? QStringLiteral("demo.fdb")
                                                     : QStringLiteral("schema.fdb"));
            // The attachment must be closed before the file is copied.
            const upgraded::Origin origin = upgraded::originFromEnvironment();
            if (origin == upgraded::Origin::Fresh) {
                dbscript::createDatabase(file, demo)->disconnect();
            } else {
                upgraded::createAt(file, origin);
                upgraded::upgrade(file);
                if (demo) {
                    // This attachment ends with the block, before the caller copies the file.
                    auto attachment = fb::Attachment::connect(dbscript::localParams(file));
                    dbscript::runScript(*attachment, dbscript::demoScript());
                    dbscript::loadDemoData(*attachment);
                }
            }
            // Recorded only after every build step has succeeded, so a build that threw is not
            // handed out as a template.
            path = file;
        }
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_schema;
    QString m_demo;
};

} // namespace

TestDatabase::TestDatabase(Content content, Engine engine)
    : m_engine(engine)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder for a test database");
    // Checked before the template is asked for, so a run without a server fails before any
    // database is built.
    if (engine == Engine::TestServer && testServer().isEmpty())
        throw std::runtime_error("no test server: run through scripts/test.sh");
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    const QString source = Templates::instance().pathFor(content);
    if (!QFile::copy(source, m_path))
        throw fb::Error(
            QStringLiteral("Não foi possível copiar %1 para %2").arg(source, m_path));
    // Replaces the rights copied from the template, leaving read and write for the owner alone.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_attachment = fb::Attachment::connect(paramsFor(m_path));
    m_transaction = std::make_unique<fb::Transaction>(*m_attachment);
    m_transaction->start();
}

TestDatabase::~TestDatabase()
{
    // The transaction was built on the attachment, so it has to go first.
    m_transaction.reset();
    m_attachment.reset();
}

QString TestDatabase::testServer()
{
    return qEnvironmentVariable("DORVANE_TEST_SERVER");
}

fb::ConnectParams TestDatabase::paramsFor(const QString &file) const
{
    fb::ConnectParams params;
    if (m_engine == Engine::TestServer) {
        // The server's address goes before the file, so "host/4050" and "/tmp/a/test.fdb" give
        // "host/4050:/tmp/a/test.fdb".
        params.database = testServer() + QLatin1Char(':') + file;
        params.password = qEnvironmentVariable("DORVANE_TEST_SERVER_PASSWORD");
    } else {
        params.database = file;
        params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
    }
    return params;
}

void TestDatabase::run(const QString &script)
{
    // Runs through the attachment and not through m_transaction, which stays open meanwhile.
    dbscript::runScript(*m_attachment, script);
}

fb::ConnectParams TestDatabase::connectParams() const
{
    return paramsFor(m_path);
}

std::unique_ptr<fb::Attachment> TestDatabase::connectAgain() const
{
    return fb::Attachment::connect(paramsFor(m_path));
}
