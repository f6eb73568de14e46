/*
 * Connects the data modules to dialogs, the cursor and the customer program by handing them
 * callbacks. It has to run before work that relies on those callbacks, and the modules must
 * outlive them, since some keep a reference.
 */
#include "ModuleHooks.h"

#include "SiblingPrograms.h"

#include "catalogs/UPesqTabSimples.h"
#include "data/UDmAuxiliar.h"
#include "orders/CustomerRegister.h"
#include "orders/UDadosOs.h"
#include "orders/UMostraOSClienteAberta.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>

namespace app {

void installModuleHooks(TDmAuxiliar &auxiliar)
{
    // Qt stacks override cursors, so each call with true needs a matching call with false before
    // the normal cursor returns.
    auxiliar.setBusyHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    auxiliar.setMessageHook([](const QString &text) { ui::dialogs().information(text); });
    TFPesqTabSimples::install(auxiliar);
    TFDadosOs::install(auxiliar.main());
    TFMostraOSClienteAberta::install(auxiliar.main(), auxiliar);
    orders::setCustomerRegisterCommand([&auxiliar] {
        ui::guarded([&auxiliar] {
            // The access check is passed on as a callback, so the right is asked for at each
            // opening and not when the hooks are installed.
            app::openSiblingProgram(app::customerProgram(),
                                    [&auxiliar](const QString &table, const QString &action) {
                                        return auxiliar.VerificaAcesso(table, action);
                                    });
        });
    });
}

} // namespace app
