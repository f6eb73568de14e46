#include "ModuleHooks.h"

#include "catalogs/UPesqTabSimples.h"
#include "data/UDmAuxiliar.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>

namespace app {

void installModuleHooks(TDmAuxiliar &auxiliar)
{
    auxiliar.setBusyHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    auxiliar.setMessageHook([](const QString &text) { ui::dialogs().information(text); });
    TFPesqTabSimples::install(auxiliar);
}

} // namespace app
