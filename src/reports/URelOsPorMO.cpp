/*
 * Sets the model list form's analysis kind to PorMO, nothing more.
 */
#include "reports/URelOsPorMO.h"

TFRelOsPorMO::TFRelOsPorMO(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : reports::AnalysisModelListForm(dm, aux, reports::AnalysisKind::PorMO, parent)
{}
