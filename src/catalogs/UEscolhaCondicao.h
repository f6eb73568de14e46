#pragma once

#include "platform/ui/FormBase.h"

#include <optional>

class CatalogSearchPanel;
class QPushButton;
class TDmAssistencia;

namespace data { class DataSource; }

/// Picks an order condition: the condition list with the catalogs' search box;
/// "Confirmar" (Enter in the form or the list) or "Cancelar" (Esc).
class TFEscolhaCondicao : public ui::FormBase
{
    Q_OBJECT

public:
    struct Escolha
    {
        int codCondicao = 0;
        QString descricao;
    };

    explicit TFEscolhaCondicao(TDmAssistencia &dm, QWidget *parent = nullptr);

    /// Shows the picker modally; on OK with a non-empty list, the condition of
    /// the current row. The whole condition list is shown again afterwards.
    static std::optional<Escolha> escolher(TDmAssistencia &dm, QWidget *parent = nullptr);

    CatalogSearchPanel *panel() const { return m_panel; }
    QPushButton *btnConfirmar() const { return m_confirmar; }
    QPushButton *btnCancelar() const { return m_cancelar; }

protected:
    bool formKeyPress(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TDmAssistencia &m_dm;
    data::DataSource *m_source;
    CatalogSearchPanel *m_panel;
    QPushButton *m_confirmar;
    QPushButton *m_cancelar;
};
