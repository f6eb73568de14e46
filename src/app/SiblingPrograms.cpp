/*
 * Describes the other programs of the suite and opens them through one shared routine. Each
 * description carries the words for the access check, the window title, the file, its argument and
 * the failure text, so a further program needs just another description.
 */
#include "SiblingPrograms.h"

#include "platform/system/IniFile.h"
#include "platform/system/ProgramLauncher.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"

namespace app {

QString customerLaunchCode()
{
    return sys::iniRead(QStringLiteral("PROGRAMAS"), QStringLiteral("CODIGOLANCAMENTO"),
                        QString::fromLatin1(kDefaultLaunchCode));
}

SiblingProgram customerProgram()
{
    return {QStringLiteral("Clientes"), QStringLiteral("Acessar"),
            QStringLiteral("Cadastro de Clientes"), QStringLiteral("Clientes.exe"),
            customerLaunchCode(), QStringLiteral("Não foi possível abrir Cadastro de Clientes")};
}

// The user code travels as decimal text, for example 12 as "12", because the launcher's argument
// is a string.
SiblingProgram receivablesProgram(int codUsuario)
{
    return {QStringLiteral("Financeiro"), QStringLiteral("Contas a Receber"),
            QStringLiteral("Contas a Receber"), QStringLiteral("Contasreceber.exe"),
            QString::number(codUsuario),
            QStringLiteral("Não foi possível abrir Contas a Receber")};
}

void openSiblingProgram(const SiblingProgram &program, const AccessCheck &allowed)
{
    ui::BusyCursor busy;
    // An empty check counts as allowed. A refusal returns without a message, because the check has
    // shown its own.
    if (allowed && !allowed(program.table, program.action))
        return;
    const auto result = sys::ProgramLauncher::launch(program.windowTitle, program.programFile,
                                                     program.argument);
    if (result == sys::ProgramLauncher::Result::FailedToStart) {
        // The normal cursor comes back before the message, which would otherwise wait for an
        // answer under the hourglass.
        busy.restore();
        ui::dialogs().message(program.failureMessage);
    }
}

} // namespace app
