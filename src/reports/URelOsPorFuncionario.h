#pragma once

#include "reports/AnalysisPrinterChoiceForm.h"

/// The orders one employee worked on: an analysis report with the printer choice.
class TFRelOsPorFuncionario : public reports::AnalysisPrinterChoiceForm
{
    Q_OBJECT

public:
    TFRelOsPorFuncionario(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
};
