#pragma once

#include "finance/ChequeCommands.h"

#include "platform/ui/FormBase.h"

class QToolButton;
class TDmAssistencia;
namespace ui { class DbGrid; class DbLabel; }

/// The cheques of a closing's account ("Cheques"): enter, change and delete
/// them; deposited ones in green, overdue or returned ones in red; "Total" is
/// their sum. The commands do nothing unless a closing is under way.
class TFChequeMov : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFChequeMov(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbGrid *Grid = nullptr;
    ui::DbLabel *LbTotal = nullptr;
    QToolButton *BtnEmitir = nullptr;
    QToolButton *BtnAlterar = nullptr;
    QToolButton *BtnExcluir = nullptr;
    QToolButton *BtnSair = nullptr;

    void EmiteCheque();
    void BtnAlterarClick();
    void BtnExcluirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QColor rowColour(int row) const;

    TDmAssistencia &m_dm;
    ChequeCommands m_commands;
};
