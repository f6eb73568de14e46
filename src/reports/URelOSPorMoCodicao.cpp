/*
 * Sets the model list form's analysis kind to PorMoCodicao, nothing more.
 */
#include "reports/URelOSPorMoCodicao.h"

TFRelOSPorMoCodicao::TFRelOSPorMoCodicao(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : reports::AnalysisModelListForm(dm, aux, reports::AnalysisKind::PorMoCodicao, parent)
{}
