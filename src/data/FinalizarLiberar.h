#pragma once

#include "data/OrderClosing.h"

class QDate;
class TDmAssistencia;

/// What the browser's "Finalizar\Liberar" (F5) did to the order.
enum class FinalizarLiberarResult {
    Finalizada, ///< an open order was closed and billed, and it is committed
    Liberada,   ///< a closed order was reopened, and it is committed
    NadaFeito,  ///< the closing or the reopening was declined, refused or cancelled:
                ///< nothing written
};

/// Closes or reopens order \a codOs as one unit of work on the main
/// transaction: an open order ("N") goes through the closing, anything else is
/// reopened ("N", back in the initial condition of the settings) after the
/// question reopenQuestion(), and then told reopenedText(): the sale stays as
/// it is until the next closing. It is committed (retaining) when it
/// completes; when it does not complete or the database refuses a step,
/// nothing of it stays and the datasets show what the database holds. QOs is
/// left on the single order. Throws fb::Error with the database's text, or
/// when the order does not exist.
FinalizarLiberarResult FinalizarLiberarOs(TDmAssistencia &dm, int codOs,
                                          const ClosingWindows &windows);

/// "Reabrir a O.S. 30 faturada em 03/12/2025?"
QString reopenQuestion(int codOs, const QDate &closedOn);
/// What a clerk reads once the order is reopened.
QString reopenedText(int codOs);
