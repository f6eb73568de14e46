#pragma once

#include "data/OrderClosing.h"

class TDmAssistencia;

/// What the browser's "Finalizar\Liberar" (F5) did to the order.
enum class FinalizarLiberarResult {
    Finalizada, ///< an open order was closed and billed, and it is committed
    Liberada,   ///< a closed order was reopened, and it is committed
    NadaFeito,  ///< the closing was declined, refused or cancelled: nothing written
};

/// Closes or reopens order \a codOs as one unit of work on the main
/// transaction: an open order ("N") goes through the closing, anything else is
/// reopened ("N"). It is committed (retaining) when it completes; when the
/// closing does not complete or the database refuses a step, nothing of it
/// stays and the datasets show what the database holds. QOs is left on the
/// single order. Throws fb::Error with the database's text, or when the order
/// does not exist.
FinalizarLiberarResult FinalizarLiberarOs(TDmAssistencia &dm, int codOs,
                                          const ClosingWindows &windows);
