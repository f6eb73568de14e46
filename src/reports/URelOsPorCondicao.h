#pragma once

#include "reports/AnalysisPrinterChoiceForm.h"

/// The orders in one condition: an analysis report with the printer choice.
class TFRelOsPorCondicao : public reports::AnalysisPrinterChoiceForm
{
    Q_OBJECT

public:
    TFRelOsPorCondicao(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
};
