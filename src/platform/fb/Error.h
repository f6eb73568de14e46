#pragma once

#include <QString>

#include <stdexcept>

namespace fb {

/// The one exception type of the database layers. what() is the database's
/// (or the layer's) own message text, ready to be shown to the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, int sqlCode = 0, long gdsCode = 0);

    QString message() const { return m_message; }
    int sqlCode() const { return m_sqlCode; }
    long gdsCode() const { return m_gdsCode; }

private:
    QString m_message;
    int m_sqlCode;
    long m_gdsCode;
};

} // namespace fb
