#pragma once

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"

#include <QObject>
#include <QVariantMap>
#include <QVector>

#include <memory>

class QThread;

namespace data {

/// Runs the open-order count (QOsSituacao's text) on a connection and a
/// thread of its own, so that a count of a large shop never holds up the
/// window. One count at a time; each result comes back to the thread that
/// asked, through the event loop. Destroying the counter cancels a count
/// that is running and waits for the thread to end.
class OsSituacaoCounter : public QObject
{
    Q_OBJECT

public:
    /// Connects on the first count, with \a params (those of the main
    /// connection, for the same database opened the same way).
    explicit OsSituacaoCounter(const fb::ConnectParams &params, QObject *parent = nullptr);
    ~OsSituacaoCounter() override;

    /// Starts counting with \a sql and its parameters; false, and nothing
    /// started, while the count before is still running.
    bool count(const QString &sql, const QVariantMap &params = {});
    bool isCounting() const { return m_counting; }

Q_SIGNALS:
    /// The rows of the count: \a values one row after the other.
    void counted(const QVector<fb::Column> &columns, const QVector<QVariant> &values);
    /// The count failed; \a message is the database's own text.
    void failed(const QString &message);

private:
    class Worker;

    QThread *m_thread;
    std::unique_ptr<Worker> m_worker;
    bool m_counting = false;
};

} // namespace data
