#pragma once

#include <QString>

#include <functional>

namespace app {

/// One program of the suite that the menu opens: the right it needs, the window
/// that shows it is already running, the file and its one argument.
struct SiblingProgram
{
    QString table;          ///< table word of the access check
    QString action;         ///< action word of the access check
    QString windowTitle;    ///< title of its main window, to raise it
    QString programFile;    ///< file name in the program folder
    QString argument;       ///< the one command-line argument
    QString failureMessage; ///< shown when the file exists but does not start
};

/// The launch code the customer program expects: INI section "PROGRAMAS", key
/// "CODIGOLANCAMENTO", else kDefaultLaunchCode.
QString customerLaunchCode();
inline constexpr const char *kDefaultLaunchCode = "270419";

SiblingProgram customerProgram();
/// The receivables program takes the logged-in user's code.
SiblingProgram receivablesProgram(int codUsuario);

/// True when allowed; the check shows its own refusal.
using AccessCheck = std::function<bool(const QString &table, const QString &action)>;

/// With the hourglass shown: asks the access check, then raises the program's
/// window or starts it; only a failed start is reported (a missing file is
/// silently ignored).
void openSiblingProgram(const SiblingProgram &program, const AccessCheck &allowed);

} // namespace app
