#pragma once

#include "reports/AnalysisModelListForm.h"

/// The orders in one condition, and with one labour when one is chosen: an analysis report with a
/// model list.
class TFRelOSPorMoCodicao : public reports::AnalysisModelListForm
{
    Q_OBJECT

public:
    TFRelOSPorMoCodicao(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
};
