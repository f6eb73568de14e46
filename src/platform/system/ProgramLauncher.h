#pragma once

#include <QString>

namespace sys {

/// Brings a sibling program of the suite to the front, or starts it from the
/// program folder. The caller shows the messages for each result.
class ProgramLauncher
{
public:
    enum class Result {
        Raised,        ///< a window with the title existed and was brought forward
        Started,       ///< the program was started
        NotFound,      ///< no such program file: nothing happens
        FailedToStart  ///< the file exists but could not be started
    };

    /// Looks for a top-level window titled exactly windowTitle; without one,
    /// starts programFolder()/programFile with the one argument. A trailing
    /// ".exe" is dropped when the file without it exists.
    static Result launch(const QString &windowTitle, const QString &programFile,
                         const QString &argument);

    /// The file to start for programFile in folder, or empty when neither the
    /// name nor the name without ".exe" exists there.
    static QString resolveProgram(const QString &folder, const QString &programFile);
    /// The window id in a `wmctrl -l` listing whose title is exactly title,
    /// or empty.
    static QString findWindowId(const QString &wmctrlListing, const QString &title);
};

} // namespace sys
