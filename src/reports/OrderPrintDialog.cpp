/*
 * Adds to PrintDialog what belongs to a single order: a bold heading in the filter area, and the
 * print job and PDF names, all made from the kind and the order code.
 */
#include "reports/OrderPrintDialog.h"

#include "reports/PdfExport.h"

#include <QLabel>
#include <QVBoxLayout>

namespace reports {

OrderPrintDialog::OrderPrintDialog(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &formName,
                                   const PrinterTemplates &templates, const QString &kind,
                                   int codOs, QWidget *parent)
    : PrintDialog(dm, aux, formName, templates, parent)
    , m_kind(kind)
    , m_codOs(codOs)
{
    // The code is padded with zeros to six digits, so 42 shows as "000042"; a longer code is shown
    // whole.
    auto heading = new QLabel(QStringLiteral("%1 da O.S. Nº %2")
                                      .arg(kind)
                                      .arg(codOs, 6, 10, QLatin1Char('0')),
                              this);
    heading->setObjectName(QStringLiteral("LbOrdem"));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    filterLayout()->addWidget(heading);
}

QString OrderPrintDialog::documentName() const
{
    // No padding here or in pdfName(): order 42 stays "42", unlike in the heading.
    return QStringLiteral("Velmaro - %1 da O.S. %2").arg(m_kind).arg(m_codOs);
}

QString OrderPrintDialog::pdfName() const
{
    return pdfFileName(m_kind, QString::number(m_codOs));
}

} // namespace reports
