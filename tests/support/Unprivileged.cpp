/*
 * Runs the work in a forked child that gives up root, and brings its string back through a pipe as
 * UTF-8. Failures to set this up come back as ordinary result strings, so callers must compare the
 * text.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const uid_t kNobody = 65534;

} // namespace

QString runUnprivileged(const std::function<QString()> &work)
{
    if (::geteuid() != 0)
        return work();
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("pipe failed");
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("fork failed");
    if (child == 0) {
        ::close(channel[0]);
        QByteArray result = "setuid failed";
        // The user id changes last, since without root the groups could no longer be changed.
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            result = work().toUtf8();
        qsizetype done = 0;
        // A single write may take only part of a long result.
        while (done < result.size()) {
            const ssize_t written = ::write(channel[1], result.constData() + done,
                                            size_t(result.size() - done));
            if (written <= 0)
                break;
            done += written;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, got);
    ::close(channel[0]);
    // Waits only after the pipe is drained, since a child blocked on a full pipe would never exit.
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(result);
}
