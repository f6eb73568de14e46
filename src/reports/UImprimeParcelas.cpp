/*
 * Feeds the order print dialog with the two RP 0031 installment templates; PreparaRelatorio then
 * passes the base's builder, order number, template file and document name to InstallmentSlips, so
 * changes to the slips' data belong there, not here.
 */
#include "reports/UImprimeParcelas.h"

#include "reports/InstallmentSlips.h"

TFImprimeParcelas::TFImprimeParcelas(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs,
                                     QWidget *parent)
    : reports::OrderPrintDialog(dm, aux, QStringLiteral("FImprimeParcelas"),
                                {QStringLiteral("RP 0031 - PARCELAS OS - MATRICIAL.rtm"),
                                 QStringLiteral("RP 0031 - PARCELAS OS - OUTROS.rtm")},
                                QStringLiteral("Parcelas"), codOs, parent)
{}

void TFImprimeParcelas::PreparaRelatorio()
{
    reports::InstallmentSlips::PreparaRelatorio(builder(), codOs(), templateFile(),
                                                documentName());
}
