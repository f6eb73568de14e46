/*
 * Sets the printer choice form's analysis kind to PorCliente, nothing more.
 */
#include "reports/URelOsPorCliente.h"

TFRelOsPorCliente::TFRelOsPorCliente(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : reports::AnalysisPrinterChoiceForm(dm, aux, reports::AnalysisKind::PorCliente, parent)
{}
