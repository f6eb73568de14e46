/*
 * Runs one Firebird transaction over an attachment, with the handle pointer doubling as the active
 * flag. Plain commit and rollback end it and clear the handle, while the retaining forms start it
 * when needed and leave it running. The guard builds on the retaining forms, so several guarded
 * writes can follow one another on the same transaction.
 */
#include "platform/fb/Transaction.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Status.h"

#include <ibase.h>

namespace fb {

Transaction::Transaction(Attachment &attachment)
    : m_attachment(attachment)
{}

Transaction::~Transaction()
{
    if (!m_transaction)
        return;
    try {
        rollback();
    } catch (...) {
        // A lost connection has ended it on the server; drop the handle.
        m_transaction->release();
    }
}

void Transaction::start()
{
    if (m_transaction)
        throw Error(QStringLiteral("A transação já está ativa."));
    if (!m_attachment.isConnected())
        throw Error(QStringLiteral("Sem conexão com o banco de dados."));
    auto *tpb = checked([](auto *s) {
        return util()->getXpbBuilder(s, Firebird::IXpbBuilder::TPB, nullptr, 0);
    });
    try {
        checked([&](auto *s) {
            tpb->insertTag(s, isc_tpb_write);
            tpb->insertTag(s, isc_tpb_read_committed);
            tpb->insertTag(s, isc_tpb_rec_version);
            tpb->insertTag(s, isc_tpb_nowait);
        });
        const unsigned length = checked([&](auto *s) { return tpb->getBufferLength(s); });
        // The buffer belongs to the builder, so the builder is disposed only after
        // startTransaction() has read it.
        const unsigned char *buffer = checked([&](auto *s) { return tpb->getBuffer(s); });
        m_transaction = checked([&](auto *s) {
            return m_attachment.raw()->startTransaction(s, length, buffer);
        });
    } catch (...) {
        tpb->dispose();
        throw;
    }
    tpb->dispose();
}

void Transaction::ensureStarted()
{
    if (!m_transaction)
        start();
}

void Transaction::commit()
{
    if (!m_transaction)
        return;
    // A successful commit also releases the interface, so the pointer is only cleared; a failed
    // one throws first and leaves the handle set.
    checked([&](auto *s) { m_transaction->commit(s); });
    m_transaction = nullptr;
}

void Transaction::commitRetaining()
{
    ensureStarted();
    checked([&](auto *s) { m_transaction->commitRetaining(s); });
}

void Transaction::rollback()
{
    if (!m_transaction)
        return;
    checked([&](auto *s) { m_transaction->rollback(s); });
    m_transaction = nullptr;
}

void Transaction::rollbackRetaining()
{
    ensureStarted();
    checked([&](auto *s) { m_transaction->rollbackRetaining(s); });
}

TransactionGuard::TransactionGuard(Transaction &transaction)
    : m_transaction(transaction)
{
    m_transaction.ensureStarted();
}

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    try {
        // This undoes everything since the transaction's last commit, including work done before
        // the guard was made.
        m_transaction.rollbackRetaining();
    } catch (...) {
        // The error that brought us here is the one worth reporting.
    }
}

void TransactionGuard::commit()
{
    m_transaction.commitRetaining();
    // Set after the commit, so a failed commit is still rolled back by the destructor.
    m_done = true;
}

} // namespace fb
