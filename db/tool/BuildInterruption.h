#pragma once

#include <csignal>
#include <mutex>
#include <thread>

namespace fb { class Attachment; }

namespace dbscript {

/// Turns SIGINT and SIGTERM during a database build into a failure of the
/// build: the statement running on the new database is cancelled (and the
/// next one, until stop()), so the builder's usual error path cleans up.
///
/// The embedded engine installs shutdown handlers of its own for these
/// signals when it starts, which would close the attachment under the build.
/// So the signals are held back from construction until watch(), which comes
/// after the database is created, and ours then replace the engine's.
class BuildInterruption
{
public:
    BuildInterruption();
    ~BuildInterruption();
    BuildInterruption(const BuildInterruption &) = delete;
    BuildInterruption &operator=(const BuildInterruption &) = delete;

    void watch(fb::Attachment &attachment);
    /// No more cancelling from here (cleaning up must not be cancelled);
    /// a signal is still recorded.
    void stop();
    /// The signal that arrived since watch(), 0 for none.
    int signal() const;

    /// Ends the process by \a signal with its default action, as a shell expects
    /// of a program stopped by Ctrl-C.
    [[noreturn]] static void endBySignal(int signal);

private:
    void cancelWhileSignalled(fb::Attachment &attachment);

    sigset_t m_heldBack;
    sigset_t m_previousMask;
    bool m_watching = false;
    bool m_stopped = false;
    std::mutex m_mutex;
    std::thread m_watcher;
};

} // namespace dbscript
