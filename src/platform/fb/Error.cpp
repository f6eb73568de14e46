#include "platform/fb/Error.h"

namespace fb {

Error::Error(const QString &message, int sqlCode, long gdsCode)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlCode(sqlCode)
    , m_gdsCode(gdsCode)
{}

} // namespace fb
