#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace dbbackup {

/// One program of a pipeline: what it runs and with which arguments.
struct ToolCommand
{
    QString program;
    QStringList arguments;
};

/// Runs \a first with its output piped into \a second (gbak into zstd, zstd
/// into gbak), the data never passing through this process. \a poll is called
/// about five times a second while they run; when it returns false both are
/// killed. Throws fb::Error with the failing program's own words when one
/// cannot start, is killed or ends with an error.
void runPipeline(const ToolCommand &first, const ToolCommand &second,
                 const QProcessEnvironment &environment, const std::function<bool()> &poll);

/// The environment the gbak of this process needs: the shared engine root of
/// the embedded engine and the login, never on a command line that others see.
QProcessEnvironment gbakEnvironment(const QString &user, const QString &password);

} // namespace dbbackup
