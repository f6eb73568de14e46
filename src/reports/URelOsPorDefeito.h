#pragma once

#include "reports/AnalysisModelListForm.h"

/// The orders with one defect: an analysis report with a model list.
class TFRelOsPorDefeito : public reports::AnalysisModelListForm
{
    Q_OBJECT

public:
    TFRelOsPorDefeito(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
};
