#pragma once

#include "reports/PrinterChoice.h"
#include "reports/ReportActions.h"

#include "platform/ui/FormBase.h"

#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TDmAssistencia;
class TDmAuxiliar;
class TFBuilder;

namespace reports {

/// The two fixed templates of a print dialog without a model list, files of
/// the templates folder.
struct PrinterTemplates
{
    QString matricial;
    QString outros;
};

/// A small "Imprimir" dialog that prints one of two fixed templates through a
/// report host of its own: the printer choice "Impressora" ("Matricial" or
/// "Outros", kept per form in the settings file: read when shown, written
/// when closed), the buttons "Vídeo" F6, "Impressora" F7, "Configurar" F8,
/// "PDF" F9 and "Planilha" F10, and Esc to close. A form adds its filter fields to
/// filterLayout() and says how it prepares its report.
class PrintDialog : public ui::FormBase
{
    Q_OBJECT

public:
    /// \a formName is the component name: the key of the printer choice.
    /// Throws fb::Error when the host cannot be made (no connection).
    PrintDialog(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &formName,
                const PrinterTemplates &templates, QWidget *parent = nullptr);
    ~PrintDialog() override;

    TFBuilder &builder() const { return *m_builder; }
    ReportActions &actions() { return m_actions; }

    PrinterKind printer() const;
    void setPrinter(PrinterKind kind);
    /// The full path of the template of the chosen printer.
    QString templateFile() const;

    QGroupBox *GbImpressora;
    QRadioButton *RbMatricial;
    QRadioButton *RbOutros;
    QPushButton *BtnVideo;
    QPushButton *BtnImpressora;
    QPushButton *BtnConfigurar;
    QPushButton *BtnPdf;
    QPushButton *BtnPlanilha;

protected:
    /// Fills the host's queries and loads templateFile(); throws on failure
    /// (reports::DateFieldError for a date field that holds no date).
    virtual void PreparaRelatorio() = 0;
    /// The file name proposed for the PDF (see pdfFileName()).
    virtual QString pdfName() const = 0;

    /// Where a form puts its filter fields, above the printer choice.
    QVBoxLayout *filterLayout() const { return m_filters; }

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<TFBuilder> m_builder;
    PrinterTemplates m_templates;
    ReportActions m_actions;
    QVBoxLayout *m_filters;
};

} // namespace reports
