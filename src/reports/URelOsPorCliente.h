#pragma once

#include "reports/AnalysisPrinterChoiceForm.h"

/// The orders of one customer: an analysis report with the printer choice.
class TFRelOsPorCliente : public reports::AnalysisPrinterChoiceForm
{
    Q_OBJECT

public:
    TFRelOsPorCliente(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
};
