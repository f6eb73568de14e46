#include "BuildInterruption.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace dbscript {

namespace {

constexpr int kCancelAgainMs = 50;

std::atomic<int> g_signal{0};
int g_wakeUp[2] = {-1, -1};

// Only async-signal-safe work here: the watcher thread does the rest.
void onSignal(int number)
{
    g_signal.store(number);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[1], &byte, 1);
}

void wakeUp()
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[1], &byte, 1);
}

} // namespace

BuildInterruption::BuildInterruption()
{
    sigemptyset(&m_heldBack);
    sigaddset(&m_heldBack, SIGINT);
    sigaddset(&m_heldBack, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &m_heldBack, &m_previousMask);
}

BuildInterruption::~BuildInterruption()
{
    stop();
    // A signal held back before watch() now takes its default action.
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

void BuildInterruption::watch(fb::Attachment &attachment)
{
    if (m_watching)
        return;
    if (g_wakeUp[0] < 0 && ::pipe2(g_wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        throw fb::Error(QStringLiteral("Não foi possível preparar a interrupção da criação."));
    m_watching = true;
    // The thread starts with the signals held back, so they reach this one.
    m_watcher = std::thread([this, &attachment] { cancelWhileSignalled(attachment); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

void BuildInterruption::cancelWhileSignalled(fb::Attachment &attachment)
{
    pollfd wake = {g_wakeUp[0], POLLIN, 0};
    for (;;) {
        // Once signalled, cancel again and again: a cancel that lands between
        // two statements hits nothing, and the build would go on.
        const int timeout = g_signal.load() ? kCancelAgainMs : -1;
        if (::poll(&wake, 1, timeout) > 0) {
            char bytes[16];
            while (::read(g_wakeUp[0], bytes, sizeof bytes) > 0) {}
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        if (g_signal.load()) {
            try {
                attachment.cancelRunningStatement();
            } catch (const fb::Error &) {
                // Nothing running at this moment: the next round catches it.
            }
        }
    }
}

void BuildInterruption::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
    }
    if (m_watcher.joinable()) {
        wakeUp();
        m_watcher.join();
    }
}

int BuildInterruption::signal() const
{
    return g_signal.load();
}

void BuildInterruption::endBySignal(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace dbscript
