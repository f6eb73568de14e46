#include "reports/UImprimeEtiqueta.h"

#include "reports/LabelPrint.h"
#include "reports/PdfExport.h"

#include <QLabel>
#include <QVBoxLayout>

TFImprimeEtiqueta::TFImprimeEtiqueta(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs,
                                     QWidget *parent)
    : reports::PrintDialog(dm, aux, QStringLiteral("FImprimeEtiqueta"),
                           {QStringLiteral("ETIQUETA - MATRICIAL.rtm"),
                            QStringLiteral("ETIQUETA - OUTROS.rtm")},
                           parent)
    , m_codOs(codOs)
{
    auto heading = new QLabel(QStringLiteral("Etiqueta da O.S. Nº %1")
                                      .arg(codOs, 6, 10, QLatin1Char('0')),
                              this);
    heading->setObjectName(QStringLiteral("LbOrdem"));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    filterLayout()->addWidget(heading);
}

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
