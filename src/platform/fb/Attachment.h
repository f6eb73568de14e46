#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace Firebird { class IAttachment; class IMaster; class IStatus; class IUtil; }

namespace fb {

class Transaction;

struct ConnectParams
{
    /// A plain path opens the file in-process through the embedded engine, which
    /// shares it with other processes (see EngineRoot); "host:path" (host of two
    /// or more characters) goes through a server.
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("UTF8");
    /// Pages of cache for this connection; 0 keeps the engine's setting.
    int cachePages = 0;
    /// When given, the database's forced writes are set so: a setting of the
    /// file that outlives the connection.
    std::optional<bool> forcedWrites;
};

/// One connection to a database. Not copyable; closes on destruction.
class Attachment
{
public:
    static std::unique_ptr<Attachment> connect(const ConnectParams &params);
    /// Creates a new database file (dialect 3, the given default character set).
    static std::unique_ptr<Attachment> create(const ConnectParams &params, int pageSize = 8192);

    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    bool isConnected() const;
    void disconnect();
    void dropDatabase();
    QString database() const { return m_database; }

    /// Cancels the statement now running on this attachment, which then fails
    /// with the engine's "operation was cancelled". Meant for another thread.
    void cancelRunningStatement();

    /// Runs one statement without parameters or results (DDL, SET GENERATOR...).
    void executeImmediate(Transaction &transaction, const QString &sql);

    Firebird::IAttachment *raw() const { return m_attachment; }

private:
    Attachment(Firebird::IAttachment *attachment, const QString &database);

    Firebird::IAttachment *m_attachment;
    QString m_database;
};

/// Whether \a database names a file on a server ("host:path", "host/port:path",
/// inet://...) rather than a local file (a one-letter prefix is a Windows drive).
bool isServerPath(const QString &database);

/// The client library's master interface and helpers, shared by the layer.
Firebird::IMaster *master();
Firebird::IUtil *util();

} // namespace fb
