#pragma once

#include "reports/OrderPrintDialog.h"

/// "Imprimir": the installment slips of the browser's current order, one per
/// installment, on "RP 0031 - PARCELAS OS - MATRICIAL.rtm" or
/// "RP 0031 - PARCELAS OS - OUTROS.rtm".
class TFImprimeParcelas : public reports::OrderPrintDialog
{
    Q_OBJECT

public:
    /// Throws fb::Error when the report host cannot be made (no connection).
    TFImprimeParcelas(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent = nullptr);

    void PreparaRelatorio() override;
};
