#pragma once

#include "platform/fb/Attachment.h"
#include "platform/fb/Transaction.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

/// A fresh database for one test case: a copy of a database that this process
/// created once from db/schema.sql, in a temporary folder removed with the
/// object, reached through the embedded engine or through the test server that
/// scripts/test.sh starts on loopback. Optionally the demo data is loaded as well.
/// With DORVANE_TEST_SCHEMA_ORIGIN set (see upgraded::Origin) that database is
/// instead one of an earlier origin brought up to date by the upgrade steps.
class TestDatabase
{
public:
    enum class Content { SchemaOnly, Demo };
    enum class Engine { Embedded, TestServer };
    explicit TestDatabase(Content content = Content::SchemaOnly,
                          Engine engine = Engine::Embedded);
    ~TestDatabase();

    /// The test server's address ("127.0.0.1/port"); empty when none was started.
    static QString testServer();

    /// The file, as the engine that opens it names it.
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    fb::Attachment &attachment() { return *m_attachment; }
    /// A transaction of its own, started, for seeding and checking.
    fb::Transaction &transaction() { return *m_transaction; }

    /// Runs an SQL script (statements ended by ";") and commits it.
    void run(const QString &script);
    /// What a data module needs to connect to this database.
    fb::ConnectParams connectParams() const;
    /// Another connection to the same file (to see what others see).
    std::unique_ptr<fb::Attachment> connectAgain() const;

private:
    fb::ConnectParams paramsFor(const QString &file) const;

    QTemporaryDir m_dir;
    Engine m_engine;
    QString m_path;
    std::unique_ptr<fb::Attachment> m_attachment;
    std::unique_ptr<fb::Transaction> m_transaction;
};
