/*
 * Sets the printer choice form's analysis kind to PorCondicao, nothing more.
 */
#include "reports/URelOsPorCondicao.h"

TFRelOsPorCondicao::TFRelOsPorCondicao(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : reports::AnalysisPrinterChoiceForm(dm, aux, reports::AnalysisKind::PorCondicao, parent)
{}
