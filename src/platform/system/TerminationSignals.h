#pragma once

namespace sys {

/// Makes SIGTERM and SIGINT end the program at any moment: every event loop
/// that runs ends, the main one and a modal box's alike, and
/// terminationRequested() turns true so that start-up goes no further. A
/// second signal ends the process at once, for an end that hangs.
///
/// Call it before the first connection: the embedded engine then puts handlers
/// of its own in front and calls these from them.
void endOnTerminationSignals();

/// True once SIGTERM or SIGINT arrived.
bool terminationRequested();

} // namespace sys
