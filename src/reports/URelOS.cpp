/*
 * Ties one order number to the model list form. The number is fixed at construction and goes both
 * into the report, with the current model's file, and into the name of the PDF.
 */
#include "reports/URelOS.h"

#include "reports/OrderPrint.h"
#include "reports/PdfExport.h"

TFRelOS::TFRelOS(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent)
    : reports::ModelReportForm(dm, aux, QStringLiteral("FRelOS"), parent)
    , m_codOs(codOs)
{}

QString TFRelOS::documentName() const
{
    return QStringLiteral("Velmaro - ") + windowTitle();
}

void TFRelOS::PreparaRelatorio()
{
    reports::OrderPrint::PreparaRelatorio(builder(), m_codOs, currentModelFile(),
                                          documentName());
}

QString TFRelOS::pdfName() const
{
    return reports::pdfFileName(QStringLiteral("Ordem de Serviço"), QString::number(m_codOs));
}
