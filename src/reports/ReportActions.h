#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class TFBuilder;

namespace ui {
class FormBase;
}

namespace reports {

/// The ways every print dialog shows its report, each after the dialog's
/// preparation: "Vídeo" (F6, the preview), "Impressora" (F7, the default
/// printer), "Configurar" (F8, the designer), "PDF" (F9, a file the person
/// names) and "Planilha" (F10, an XLSX or CSV file). A preparation that
/// fails shows why (a date field's message, then the field has the focus;
/// any other error in the error box) and nothing is shown or printed. The
/// hourglass is off again in every case.
class ReportActions
{
public:
    /// \a prepare fills the host's queries and loads the template; it throws
    /// on failure. \a pdfName is the file name proposed for the PDF (and,
    /// with its own extension, for the spreadsheet).
    ReportActions(QWidget &form, TFBuilder &builder, std::function<void()> prepare,
                  std::function<QString()> pdfName);

    static constexpr auto kVideoKey = Qt::Key_F6;
    static constexpr auto kPrinterKey = Qt::Key_F7;
    static constexpr auto kDesignerKey = Qt::Key_F8;
    static constexpr auto kPdfKey = Qt::Key_F9;
    static constexpr auto kSheetKey = Qt::Key_F10;

    /// Runs the preparation alone; false when it failed (already shown).
    bool prepare();

    /// The form's buttons of the actions, each with its key in its caption.
    void bindButtons(ui::FormBase &form, QPushButton *video, QPushButton *printer,
                     QPushButton *designer, QPushButton *pdf, QPushButton *sheet);

    void Video();
    void Impressora();
    void Configurar();
    void Pdf();
    void Planilha();

private:
    QWidget &m_form;
    TFBuilder &m_builder;
    std::function<void()> m_prepare;
    std::function<QString()> m_pdfName;
};

} // namespace reports
