#include "reports/UImprimeEtiqueta.h"

#include "reports/LabelPrint.h"
#include "reports/PdfExport.h"

TFImprimeEtiqueta::TFImprimeEtiqueta(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs,
                                     QWidget *parent)
    : reports::PrintDialog(dm, aux, QStringLiteral("FImprimeEtiqueta"),
                           {QStringLiteral("ETIQUETA - MATRICIAL.rtm"),
                            QStringLiteral("ETIQUETA - OUTROS.rtm")},
                           parent)
    , m_codOs(codOs)
{}

void TFImprimeEtiqueta::PreparaRelatorio()
{
    reports::LabelPrint::PreparaRelatorio(builder(), m_codOs, templateFile(),
                                          QStringLiteral("Velmaro - Etiqueta da O.S. %1")
                                                  .arg(m_codOs));
}

QString TFImprimeEtiqueta::pdfName() const
{
    return reports::pdfFileName(QStringLiteral("Etiqueta"), QString::number(m_codOs));
}
