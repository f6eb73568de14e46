#pragma once

#include <QString>

namespace fb {

class Transaction;

/// A savepoint inside an open transaction: the work done after it is undone as
/// one piece when it is not released, while the transaction's earlier work stays.
/// Savepoints nest; each takes a name of its own.
class Savepoint
{
public:
    /// Starts the transaction when it is not active, then sets the savepoint.
    explicit Savepoint(Transaction &transaction);
    /// Rolls back to the savepoint unless release() or rollback() ran.
    /// Never throws: the error that got here is the one worth reporting.
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    /// Keeps the work (RELEASE SAVEPOINT); it stays uncommitted in the transaction.
    void release();
    /// Undoes the work since the savepoint (ROLLBACK TO SAVEPOINT) and drops it.
    void rollback();

    const QString &name() const { return m_name; }

private:
    Transaction &m_transaction;
    QString m_name;
    bool m_done = false;
};

} // namespace fb
