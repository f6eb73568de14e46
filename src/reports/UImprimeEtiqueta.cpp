/*
 * Feeds the order print dialog with two label templates; PreparaRelatorio then passes the base's
 * builder, order number, template file and document name to LabelPrint, which does the preparing,
 * so no report logic lives here.
 */
#include "reports/UImprimeEtiqueta.h"

#include "reports/LabelPrint.h"

TFImprimeEtiqueta::TFImprimeEtiqueta(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs,
                                     QWidget *parent)
    : reports::OrderPrintDialog(dm, aux, QStringLiteral("FImprimeEtiqueta"),
                                {QStringLiteral("ETIQUETA - MATRICIAL.rtm"),
                                 QStringLiteral("ETIQUETA - OUTROS.rtm")},
                                QStringLiteral("Etiqueta"), codOs, parent)
{}

void TFImprimeEtiqueta::PreparaRelatorio()
{
    reports::LabelPrint::PreparaRelatorio(builder(), codOs(), templateFile(), documentName());
}
