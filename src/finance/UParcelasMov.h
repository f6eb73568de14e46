#pragma once

#include "platform/ui/FormBase.h"

class QToolButton;
class TDmAssistencia;
namespace ui { class DbGrid; }

/// The installment list of a closing ("Parcelas"): the account's installments,
/// changed in place one row at a time and posted when the grid leaves the row.
class TFParcelasMov : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFParcelasMov(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbGrid *Grid = nullptr;
    QToolButton *BtnAlterar = nullptr;
    QToolButton *BtnExcluir = nullptr;
    QToolButton *BtnSair = nullptr;

    /// F4, Ctrl+A: the current installment into edit, the grid focused.
    void AlterarParcelaClick();
    /// Ctrl+Del: deletes every installment of the account, without asking.
    void ExcluirParcelasClick();
    /// Esc: an installment in edit goes back to its values; otherwise the list closes.
    void SairClick();

    void done(int result) override;

protected:
    void escapePressed() override;
    void showEvent(QShowEvent *event) override;

private:
    TDmAssistencia &m_dm;
};
