#pragma once

#include "platform/ui/FormBase.h"

class QPushButton;
class TDmAssistencia;
namespace ui { class AmountEdit; class DbDateEdit; class DbEdit; }

/// One cheque ("Cheque") on the current QCheques row, which the caller put in
/// insert or edit. "Gravar" (F6) posts it; "Cancelar" (F7) and every other
/// way out drop the change.
class TFCheque : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFCheque(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbEdit *EdBanco = nullptr;
    ui::DbEdit *EdAgencia = nullptr;
    ui::DbEdit *EdConta = nullptr;
    ui::DbEdit *EdNrCheque = nullptr;
    ui::DbEdit *EdCpfCnpj = nullptr;
    ui::AmountEdit *EdValor = nullptr;
    ui::DbDateEdit *EdVencimento = nullptr;
    QPushButton *BtnGravar = nullptr;
    QPushButton *BtnCancelar = nullptr;

    void BtnGravarClick();
    void BtnCancelarClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TDmAssistencia &m_dm;
};
