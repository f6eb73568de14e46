/*
 * Connects the closing's callbacks to real dialogs; the billing callback answers true when its
 * dialog is accepted.
 */
#include "finance/BillingWindows.h"

#include "finance/UFinalizaOs.h"

#include "platform/ui/Dialogs.h"

ClosingWindows billingWindows(TDmAssistencia &dm, QWidget *parent)
{
    ClosingWindows windows;
    windows.ask = [](const QString &text) { return ui::dialogs().question(text); };
    windows.tell = [](const QString &text) { ui::dialogs().message(text); };
    // Keeps dm by reference and parent as a pointer, so both must outlive the returned object.
    windows.showBilling = [&dm, parent] {
        TFFinalizaOs billing(dm, parent);
        return billing.exec() == QDialog::Accepted;
    };
    return windows;
}
