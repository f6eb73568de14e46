#pragma once

#include <QString>

#include <stdexcept>

namespace fb {

/// The one exception type of the database layers. what() is the database's
/// (or the layer's) own message text, ready to be shown to the user.
class Error : public std::runtime_error
{
public:
    /// \a databaseText: the engine's own words when \a message explains them
    /// first; empty when the message is the engine's text alone.
    explicit Error(const QString &message, int sqlCode = 0, long gdsCode = 0,
                   const QString &databaseText = {});

    QString message() const { return m_message; }
    int sqlCode() const { return m_sqlCode; }
    long gdsCode() const { return m_gdsCode; }
    /// The engine's text without the explanation put before it.
    QString databaseText() const { return m_databaseText.isEmpty() ? m_message : m_databaseText; }

    /// Another connection holds an uncommitted change of the same row (lock
    /// conflict, update conflict, deadlock): the work can be tried again once
    /// that connection commits or rolls back.
    bool isConcurrentChange() const;
    /// The same error explained by \a explanation, followed by the engine's text.
    Error explained(const QString &explanation) const;

private:
    QString m_message;
    int m_sqlCode;
    long m_gdsCode;
    QString m_databaseText;
};

} // namespace fb
