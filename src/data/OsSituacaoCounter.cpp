#include "data/OsSituacaoCounter.h"

#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <QThread>

#include <atomic>
#include <mutex>

namespace data {

/// Lives on the counter's thread and runs the counts there. Its connection,
/// transaction and prepared statement stay between counts; a failure drops
/// them, so the next count connects again.
class OsSituacaoCounter::Worker : public QObject
{
public:
    struct Result
    {
        QVector<fb::Column> columns;
        QVector<QVariant> values;
        QString error;
    };

    explicit Worker(const fb::ConnectParams &params)
        : m_params(params)
    {}

    ~Worker() override { drop(); }

    Result run(const QString &sql, const QVariantMap &params)
    {
        Result result;
        try {
            if (m_stopping)
                throw fb::Error(QStringLiteral("A contagem foi interrompida."));
            prepare(sql);
            m_statement->clearParams();
            for (auto it = params.cbegin(); it != params.cend(); ++it) {
                if (m_statement->hasParam(it.key()))
                    m_statement->setParam(it.key(), it.value());
            }
            m_statement->execute();
            QVector<QVariant> row;
            while (m_statement->fetch()) {
                m_statement->readRow(row);
                result.values += row;
            }
            m_transaction->commit();
            result.columns = m_statement->columns();
        } catch (const std::exception &error) {
            drop();
            result.values.clear();
            result.error = QString::fromUtf8(error.what());
        }
        return result;
    }

    /// From any thread: no new count starts and the running one is cancelled.
    void stop()
    {
        m_stopping = true;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_db)
            return;
        try {
            m_db->cancelRunningStatement();
        } catch (const fb::Error &) {
            // Nothing was running: there is nothing to end.
        }
    }

private:
    void prepare(const QString &sql)
    {
        if (!m_db) {
            std::unique_ptr<fb::Attachment> db = fb::Attachment::connect(m_params);
            m_transaction = std::make_unique<fb::Transaction>(*db);
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_db = std::move(db);
        }
        if (!m_statement || m_sql != sql) {
            m_statement.reset();
            m_statement = std::make_unique<fb::Statement>(*m_transaction, sql);
            m_sql = sql;
        }
    }

    void drop()
    {
        m_statement.reset();
        // The transaction rolls back as it goes, quietly when the connection is lost.
        m_transaction.reset();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_db.reset();
    }

    const fb::ConnectParams m_params;
    std::mutex m_mutex; // m_db against stop() from the asking thread
    std::unique_ptr<fb::Attachment> m_db;
    std::unique_ptr<fb::Transaction> m_transaction;
    std::unique_ptr<fb::Statement> m_statement;
    QString m_sql;
    std::atomic_bool m_stopping{false};
};

OsSituacaoCounter::OsSituacaoCounter(const fb::ConnectParams &params, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
    , m_worker(std::make_unique<Worker>(params))
{
    m_thread->setObjectName(QStringLiteral("OsSituacaoCounter"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

OsSituacaoCounter::~OsSituacaoCounter()
{
    m_worker->stop();
    m_thread->quit();
    m_thread->wait();
    // The thread has ended: its connection may close from here.
    m_worker.reset();
}

bool OsSituacaoCounter::count(const QString &sql, const QVariantMap &params)
{
    if (m_counting)
        return false;
    m_counting = true;
    Worker *worker = m_worker.get();
    QMetaObject::invokeMethod(worker, [this, worker, sql, params] {
        const Worker::Result result = worker->run(sql, params);
        // Back on the asking thread; dropped if the counter is gone by then.
        QMetaObject::invokeMethod(this, [this, result] {
            m_counting = false;
            if (result.error.isEmpty())
                Q_EMIT counted(result.columns, result.values);
            else
                Q_EMIT failed(result.error);
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    return true;
}

} // namespace data
