#include "HostName.h"

#include <QHostInfo>

namespace sys {

QString hostName()
{
    return QHostInfo::localHostName().left(255);
}

} // namespace sys
