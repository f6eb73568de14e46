#pragma once

namespace Firebird { class ITransaction; }

namespace fb {

class Attachment;

/// A transaction with the parameters read_committed, rec_version, nowait.
/// Inactive until start(); the retaining variants keep it active.
class Transaction
{
public:
    explicit Transaction(Attachment &attachment);
    ~Transaction(); // rolls back when still active
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    Attachment &attachment() const { return m_attachment; }

    bool isActive() const { return m_transaction != nullptr; }
    void start();
    /// Starts the transaction when it is not active.
    void ensureStarted();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    Firebird::ITransaction *raw() const { return m_transaction; }

private:
    Attachment &m_attachment;
    Firebird::ITransaction *m_transaction = nullptr;
};

/// Rolls back (retaining) unless commit() is called: for multi-step writes.
class TransactionGuard
{
public:
    explicit TransactionGuard(Transaction &transaction);
    ~TransactionGuard();
    void commit();

private:
    Transaction &m_transaction;
    bool m_done = false;
};

} // namespace fb
