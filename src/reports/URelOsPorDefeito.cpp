/*
 * Sets the model list form's analysis kind to PorDefeito, nothing more.
 */
#include "reports/URelOsPorDefeito.h"

TFRelOsPorDefeito::TFRelOsPorDefeito(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : reports::AnalysisModelListForm(dm, aux, reports::AnalysisKind::PorDefeito, parent)
{}
