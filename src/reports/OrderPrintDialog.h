#pragma once

#include "reports/PrintDialog.h"

namespace reports {

/// A small "Imprimir" dialog for one order's document (the label, the
/// installment slips): it names the order at its top, proposes
/// "<kind> <code> <date>.pdf" and names the printer job
/// "Velmaro - <kind> da O.S. <code>".
class OrderPrintDialog : public PrintDialog
{
    Q_OBJECT

public:
    int codOs() const { return m_codOs; }
    /// "Velmaro - Etiqueta da O.S. 6".
    QString documentName() const;

protected:
    /// \a kind is the document's name ("Etiqueta", "Parcelas").
    OrderPrintDialog(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &formName,
                     const PrinterTemplates &templates, const QString &kind, int codOs,
                     QWidget *parent);

    QString pdfName() const override;

private:
    QString m_kind;
    int m_codOs;
};

} // namespace reports
