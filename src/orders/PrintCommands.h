#pragma once

class QPushButton;
class QWidget;
class TDmAssistencia;
class TDmAuxiliar;
class TFPesqOs;

namespace orders {

/// "Imprimir" (Ctrl+P): the order print "Imprimir O.S." on the order, modal.
void ImprimirOs(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent);
/// "Imprimir Parcelas": the installment slips of the order, modal.
void ImprimirParcelas(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent);
/// The label of the order open in the editor (the main module's QOs), modal.
/// The order is posted first and stays in edit, so the label prints what the
/// editor shows; cancelling the editor still undoes it.
void ImprimirEtiqueta(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent);

/// The browser's print commands: the menu items "Imprimir" (Ctrl+P) and
/// "Imprimir Parcelas" before the customer's information, the key, and the
/// dock buttons "Imprimir OS" and "Imprimir Parcelas" at the dock's start.
/// Without a current order they say so.
void addPrintCommands(TFPesqOs &browser, TDmAssistencia &dm, TDmAuxiliar &aux);

/// The editor's label button.
QPushButton *labelButton(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *editor);

} // namespace orders
