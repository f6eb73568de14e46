#pragma once

#include "reports/OrderPrintDialog.h"

/// "Imprimir": the label of the order open in the editor, on the dot-matrix
/// template "ETIQUETA - MATRICIAL.rtm" or "ETIQUETA - OUTROS.rtm".
class TFImprimeEtiqueta : public reports::OrderPrintDialog
{
    Q_OBJECT

public:
    /// Throws fb::Error when the report host cannot be made (no connection).
    TFImprimeEtiqueta(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent = nullptr);

    void PreparaRelatorio() override;
};
