#pragma once

#include "data/OrderClosing.h"

class QWidget;
class TDmAssistencia;

/// The closing's windows: its question and refusal in the program's message
/// boxes, and the billing dialog TFFinalizaOs shown modally over \a parent.
/// The editor's "Faturar" and the browser's "Finalizar\Liberar" hand it to the
/// closing.
ClosingWindows billingWindows(TDmAssistencia &dm, QWidget *parent);
