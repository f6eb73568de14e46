#pragma once

#include "reports/AnalysisReport.h"

#include "platform/ui/FormBase.h"

#include <memory>

class QPushButton;
class TDmAssistencia;
class TDmAuxiliar;

namespace reports {

class AnalysisFilterPanel;
class ModelListPanel;
class ReportActions;

/// An analysis report that prints one of the models of its kind ("Imprimir
/// O.S."): the report's filter over the model list (its menu "Novo",
/// "Copiar", "Excluir", "Importar", "Renomear"), "Gerar Relatório em Vídeo"
/// F6 (also Enter or a double click on a model), "Gerar Relatório direto
/// para impressora" F7, "Configurar Relatório" F8, "Gerar Relatório em PDF"
/// F9 and "Sair" Esc. It frees itself when it closes.
class AnalysisModelListForm : public ui::FormBase
{
    Q_OBJECT

public:
    /// Throws fb::Error when the report host cannot be made (no connection).
    AnalysisModelListForm(TDmAssistencia &dm, TDmAuxiliar &aux, AnalysisKind kind,
                          QWidget *parent = nullptr);
    ~AnalysisModelListForm() override;

    const AnalysisReport &report() const { return m_report; }
    AnalysisFilterPanel *filterPanel() const { return m_filter; }
    ModelListPanel *models() const { return m_models; }
    ReportActions &actions() const { return *m_actions; }

    /// Fills the host for the filter and loads the current model. Throws.
    void PreparaRelatorio();

    QPushButton *BtnVideo;
    QPushButton *BtnImpressora;
    QPushButton *BtnConfigurar;
    QPushButton *BtnPdf;
    QPushButton *BtnSair;

private:
    const AnalysisReport &m_report;
    AnalysisFilterPanel *m_filter;
    ModelListPanel *m_models;
    std::unique_ptr<ReportActions> m_actions;
};

} // namespace reports
