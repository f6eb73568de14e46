#include "ProgramLauncher.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace sys {

namespace {

const int kWmctrlTimeoutMs = 3000;

QString runWmctrl(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(kWmctrlTimeoutMs) && process.exitStatus() == QProcess::NormalExit
          && process.exitCode() == 0;
    if (!*ok)
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Without a window manager tool (or an X display) there is nothing to raise.
bool raiseWindow(const QString &title)
{
    const QString wmctrl = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
    if (wmctrl.isEmpty())
        return false;
    bool ok = false;
    const QString listing = runWmctrl(wmctrl, {QStringLiteral("-l")}, &ok);
    if (!ok)
        return false;
    const QString id = ProgramLauncher::findWindowId(listing, title);
    if (id.isEmpty())
        return false;
    runWmctrl(wmctrl, {QStringLiteral("-i"), QStringLiteral("-a"), id}, &ok);
    return ok;
}

} // namespace

ProgramLauncher::Result ProgramLauncher::launch(const QString &windowTitle,
                                                const QString &programFile,
                                                const QString &argument)
{
    if (raiseWindow(windowTitle))
        return Result::Raised;
    const QString program = resolveProgram(programFolder(), programFile);
    if (program.isEmpty())
        return Result::NotFound;
    if (!QFileInfo(program).isExecutable())
        return Result::FailedToStart;
    return QProcess::startDetached(program, {argument}, QFileInfo(program).absolutePath())
               ? Result::Started
               : Result::FailedToStart;
}

QString ProgramLauncher::resolveProgram(const QString &folder, const QString &programFile)
{
    const QDir dir(folder);
    static const QString exe = QStringLiteral(".exe");
    if (programFile.endsWith(exe, Qt::CaseInsensitive)) {
        const QString bare = dir.filePath(programFile.chopped(exe.size()));
        if (QFileInfo(bare).isFile())
            return bare;
    }
    const QString named = dir.filePath(programFile);
    return QFileInfo(named).isFile() ? named : QString();
}

QString ProgramLauncher::findWindowId(const QString &wmctrlListing, const QString &title)
{
    // Each line: window id, desktop, client host, then the title to the end.
    static const QRegularExpression line(QStringLiteral("^(\\S+)\\s+\\S+\\s+\\S+ (.*)$"));
    const QStringList lines = wmctrlListing.split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && match.captured(2) == title)
            return match.captured(1);
    }
    return {};
}

} // namespace sys
