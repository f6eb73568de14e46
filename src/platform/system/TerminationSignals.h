#pragma once

namespace sys {

/// Makes SIGTERM and SIGINT end the event loop, so the program closes its
/// windows and database connections as if the main window had been closed.
/// Call it after the first connection: the embedded engine installs handlers
/// of its own for these signals that keep the process alive.
void quitEventLoopOnTerminationSignals();

} // namespace sys
