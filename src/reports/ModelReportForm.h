#pragma once

#include "reports/ReportActions.h"

#include "platform/ui/FormBase.h"

#include <memory>

class QPushButton;
class QVBoxLayout;
class TDmAssistencia;
class TDmAuxiliar;
class TFBuilder;

namespace reports {

class ModelListPanel;

/// A report form with a model list ("Imprimir O.S."): the models of its kind
/// with their menu, "Gerar Relatório em Vídeo" F6, "Gerar Relatório direto
/// para impressora" F7, "Configurar Relatório" F8, "Gerar Relatório em PDF"
/// F9, "Gerar Planilha (XLSX ou CSV)" F10 and "Sair" Esc; Enter or a double
/// click on a model previews it. A new, copied or imported model opens in the
/// designer at once. A form adds its filter fields to filterLayout() and says
/// how it prepares its report.
class ModelReportForm : public ui::FormBase
{
    Q_OBJECT

public:
    /// \a tipo is the form's component name, the kind of its models. Throws
    /// fb::Error when the host cannot be made (no connection).
    ModelReportForm(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &tipo,
                    QWidget *parent = nullptr);
    ~ModelReportForm() override;

    ModelListPanel *models() const { return m_models; }
    TFBuilder &builder() const;
    ReportActions &actions() { return *m_actions; }
    /// The current model's template file; empty when the list is empty.
    QString currentModelFile() const;

    QPushButton *BtnVideo;
    QPushButton *BtnImpressora;
    QPushButton *BtnConfigurar;
    QPushButton *BtnPdf;
    QPushButton *BtnPlanilha;
    QPushButton *BtnSair;

protected:
    /// Fills the host's queries and loads currentModelFile(); throws on
    /// failure (reports::DateFieldError for a date field without a date).
    virtual void PreparaRelatorio() = 0;
    /// The file name proposed for the PDF (see pdfFileName()).
    virtual QString pdfName() const = 0;

    /// Where a form puts its filter fields, above the model list.
    QVBoxLayout *filterLayout() const { return m_filters; }

private:
    ModelListPanel *m_models;
    std::unique_ptr<ReportActions> m_actions;
    QVBoxLayout *m_filters;
};

} // namespace reports
