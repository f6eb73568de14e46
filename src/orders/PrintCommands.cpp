/*
 * Opens the print dialogs for an order and puts the commands for them in the browser and the
 * editor. From the browser, menu, key and dock share the same two lambdas, which read the current
 * row when triggered and pass its code on. From the editor, the order being edited is posted first
 * and its code taken from the main module's dataset. Each path ends in one template that builds
 * the dialog and runs it modally.
 */
#include "orders/PrintCommands.h"

#include "orders/ActionDock.h"
#include "orders/PrintIcons.h"
#include "orders/UPesqOs.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Dialogs.h"
#include "reports/UImprimeEtiqueta.h"
#include "reports/UImprimeParcelas.h"
#include "reports/URelOS.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <optional>

namespace orders {

namespace {

template <typename Dialog>
void showModal(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent)
{
    // Declared outside the lambda so that the dialog outlives its guarded construction; when the
    // constructor throws, nothing is executed.
    std::unique_ptr<Dialog> dialog;
    if (ui::guarded([&] { dialog = std::make_unique<Dialog>(dm, aux, codOs, parent); }))
        dialog->exec();
}

/// The browser's current order; nullopt (after saying so) when the list has none.
std::optional<int> currentOrder(TFPesqOs &browser)
{
    data::Dataset &list = *browser.QPesqOS;
    // Row numbers start at 1, so a lower one means that no row is current even though the list
    // holds some.
    if (!list.isOpen() || list.isEmpty() || list.recNo() < 1) {
        ui::dialogs().message(QStringLiteral("Escolha na lista a O.S. que deseja imprimir."));
        return std::nullopt;
    }
    return list[QStringLiteral("CODOS")].asInteger();
}

QAction *menuItem(QMenu *menu, QAction *before, const QString &caption,
                  const std::function<void()> &command)
{
    auto action = new QAction(caption, menu);
    // With a null action to insert before, Qt appends the item at the end of the menu.
    menu->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, menu, command);
    return action;
}

} // namespace

void ImprimirOs(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent)
{
    showModal<TFRelOS>(dm, aux, codOs, parent);
}

void ImprimirParcelas(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent)
{
    showModal<TFImprimeParcelas>(dm, aux, codOs, parent);
}

void ImprimirEtiqueta(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
{
    data::Dataset &order = *dm.QOs;
    // Stays empty when the post fails or no order is open, and then no label dialog appears.
    std::optional<int> codOs;
    const bool ready = ui::guarded([&] {
        if (order.isEditing()) {
            order.post();
            // Posting leaves the edit state, so it is entered again for the person to go on
            // typing.
            order.edit();
        }
        if (order.isOpen() && !order.isEmpty())
            codOs = order[QStringLiteral("CODOS")].asInteger();
    });
    if (ready && codOs)
        showModal<TFImprimeEtiqueta>(dm, aux, *codOs, parent);
}

void addPrintCommands(TFPesqOs &browser, TDmAssistencia &dm, TDmAuxiliar &aux)
{
    // The captured references are used at each later trigger, so both modules must outlive the
    // browser's commands.
    const auto printOrder = [&browser, &dm, &aux] {
        if (const std::optional<int> codOs = currentOrder(browser))
            ImprimirOs(dm, aux, *codOs, &browser);
    };
    const auto printSlips = [&browser, &dm, &aux] {
        if (const std::optional<int> codOs = currentOrder(browser))
            ImprimirParcelas(dm, aux, *codOs, &browser);
    };

    QMenu *menu = browser.PopupMenu;
    QAction *before = nullptr;
    for (QAction *action : menu->actions()) {
        // Only the start of the caption is compared, so a shortcut text after it does not matter;
        // without a match the items go last.
        if (action->text().startsWith(QStringLiteral("Informações sobre o Cliente"))) {
            before = action;
            break;
        }
    }
    // Both items go before the same action, so the order of these two calls is their order in the
    // menu.
    menuItem(menu, before, QStringLiteral("Imprimir\tCtrl+P"), printOrder);
    menuItem(menu, before, QStringLiteral("Imprimir Parcelas"), printSlips);
    browser.bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_P), printOrder);

    browser.Dock->addButton(QStringLiteral("Imprimir OS"), printIcon(PrintIcon::Order), printOrder,
                            0);
    browser.Dock->addButton(QStringLiteral("Imprimir Parcelas"),
                            printIcon(PrintIcon::Installments), printSlips, 1);
}

QPushButton *labelButton(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *editor)
{
    QPushButton *button = ui::commandButton(QStringLiteral("BtnEtiqueta"),
                                            QStringLiteral("Imprimir Etiqueta"), editor);
    button->setIcon(printIcon(PrintIcon::Label, 24));
    QObject::connect(button, &QPushButton::clicked, editor,
                     [&dm, &aux, editor] { ImprimirEtiqueta(dm, aux, editor); });
    return button;
}

} // namespace orders
