/*
 * Sets the printer choice form's analysis kind to PorFuncionario, and nothing more.
 */
#include "reports/URelOsPorFuncionario.h"

TFRelOsPorFuncionario::TFRelOsPorFuncionario(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : reports::AnalysisPrinterChoiceForm(dm, aux, reports::AnalysisKind::PorFuncionario, parent)
{}
