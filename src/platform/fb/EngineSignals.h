#pragma once

namespace fb {

/// Once a database is attached, the client library catches SIGINT and SIGTERM
/// itself: it closes every connection and lets the program go on without them.
/// This refuses that shutdown, so the program's own handlers, which the
/// library still calls from its own, end the program in order.
void leaveTerminationSignalsToTheProgram();

} // namespace fb
