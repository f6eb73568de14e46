#pragma once

#include "platform/fb/Attachment.h"

namespace dbupgrade {

/// A database as the tools open it (a local file through the embedded engine,
/// or a server's "host:path"): the login from ISC_USER (SYSDBA), who also owns
/// a database they create, and ISC_PASSWORD (masterkey, which the embedded
/// engine does not check), never from a command line.
fb::ConnectParams toolConnection(const QString &database);

} // namespace dbupgrade
