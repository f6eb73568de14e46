#pragma once

#include "reports/AnalysisModelListForm.h"

/// The orders opened in a period with one labour: an analysis report with a model list.
class TFRelOsPorMO : public reports::AnalysisModelListForm
{
    Q_OBJECT

public:
    TFRelOsPorMO(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
};
