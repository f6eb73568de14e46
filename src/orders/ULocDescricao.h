#pragma once

#include "platform/ui/FormBase.h"

#include <optional>

class QLineEdit;
class QPushButton;

/// Asks for the text the browser's description filter looks for: one box,
/// "Confirmar" on Enter, "Cancelar" on Esc.
class TFLocDescricao : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFLocDescricao(QWidget *parent = nullptr);

    /// Shows the dialog modally; the typed text on "Confirmar", else nullopt.
    static std::optional<QString> pesquisar(QWidget *parent = nullptr);

    QLineEdit *EdPesquisa;
    QPushButton *BtnConfirmar;
    QPushButton *BtnCancelar;

protected:
    bool formKeyPress(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
