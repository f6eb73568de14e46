#pragma once

#include "reports/ModelReportForm.h"

/// "Imprimir O.S.": prints the browser's current order on one of the models
/// of kind "FRelOS", on the screen, the printer, the designer or a PDF.
class TFRelOS : public reports::ModelReportForm
{
    Q_OBJECT

public:
    /// Throws fb::Error when the report host cannot be made (no connection).
    TFRelOS(TDmAssistencia &dm, TDmAuxiliar &aux, int codOs, QWidget *parent = nullptr);

    int codOs() const { return m_codOs; }

    /// The printer job's name: "Velmaro - Imprimir O.S.".
    QString documentName() const;

    void PreparaRelatorio() override;

protected:
    QString pdfName() const override;

private:
    int m_codOs;
};
