#pragma once

#include <QString>

namespace sys {

/// The workstation's network host name (at most 255 characters), the key of
/// its settings row.
QString hostName();

} // namespace sys
