/*
 * Sets a savepoint on construction and undoes the work after it on destruction, unless release()
 * or rollback() has already settled it. The m_done flag makes both calls act at most once.
 */
#include "platform/fb/Savepoint.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <atomic>

namespace fb {

namespace {

QString nextName()
{
    // Shared by all threads, hence atomic; the first name is DV_SP_1.
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("DV_SP_%1").arg(++counter);
}

} // namespace

Savepoint::Savepoint(Transaction &transaction)
    : m_transaction(transaction)
    , m_name(nextName())
{
    m_transaction.ensureStarted();
    m_transaction.attachment().executeImmediate(m_transaction,
                                                QStringLiteral("SAVEPOINT ") + m_name);
}

Savepoint::~Savepoint()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) {
        // A lost connection has undone the work anyway.
    }
}

void Savepoint::release()
{
    if (m_done)
        return;
    m_done = true;
    m_transaction.attachment().executeImmediate(m_transaction,
                                                QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

void Savepoint::rollback()
{
    if (m_done)
        return;
    // Set before the commands run, so the destructor does not repeat a rollback that threw.
    m_done = true;
    // A transaction that has ended took its savepoints with it.
    if (!m_transaction.isActive())
        return;
    Attachment &db = m_transaction.attachment();
    db.executeImmediate(m_transaction, QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    db.executeImmediate(m_transaction, QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

} // namespace fb
