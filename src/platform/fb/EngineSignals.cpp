/*
 * Registers a Firebird shutdown callback, once per process, that returns nonzero to refuse a
 * shutdown caused by a signal and lets other reasons through.
 */
#include "platform/fb/EngineSignals.h"

#include <ibase.h>

namespace fb {

namespace {

int refuseShutdownOnSignal(const int reason, const int, void *)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void leaveTerminationSignalsToTheProgram()
{
    [[maybe_unused]] static const bool registered = [] {
        ISC_STATUS_ARRAY status = {};
        return fb_shutdown_callback(status, refuseShutdownOnSignal, fb_shut_confirmation,
                                    nullptr) == 0;
    }();
}

} // namespace fb
