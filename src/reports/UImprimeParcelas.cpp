#include "reports/UImprimeParcelas.h"

#include "reports/InstallmentSlips.h"
#include "reports/PdfExport.h"

TFImprimeParcelas::TFImprimeParcelas(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs,
                                     QWidget *parent)
    : reports::PrintDialog(dm, aux, QStringLiteral("FImprimeParcelas"),
                           {QStringLiteral("RP 0031 - PARCELAS OS - MATRICIAL.rtm"),
                            QStringLiteral("RP 0031 - PARCELAS OS - OUTROS.rtm")},
                           parent)
    , m_codOs(codOs)
{}

void TFImprimeParcelas::PreparaRelatorio()
{
    reports::InstallmentSlips::PreparaRelatorio(builder(), m_codOs, templateFile(),
                                                QStringLiteral("Velmaro - Parcelas da O.S. %1")
                                                        .arg(m_codOs));
}

QString TFImprimeParcelas::pdfName() const
{
    return reports::pdfFileName(QStringLiteral("Parcelas"), QString::number(m_codOs));
}
