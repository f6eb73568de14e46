/*
 * Builds the exception of the database layers, recognises row conflicts by their engine code, and
 * rewraps an error behind an explanation.
 */
#include "platform/fb/Error.h"

#include <ibase.h>

namespace fb {

Error::Error(const QString &message, int sqlCode, long gdsCode, const QString &databaseText)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlCode(sqlCode)
    , m_gdsCode(gdsCode)
    , m_databaseText(databaseText)
{}

bool Error::isConcurrentChange() const
{
    return m_gdsCode == isc_lock_conflict || m_gdsCode == isc_update_conflict
           || m_gdsCode == isc_deadlock;
}

Error Error::explained(const QString &explanation) const
{
    // The engine's words alone, so explaining an error twice replaces the first explanation.
    const QString text = databaseText();
    return Error(explanation + QStringLiteral("\n\n") + text, m_sqlCode, m_gdsCode, text);
}

} // namespace fb
