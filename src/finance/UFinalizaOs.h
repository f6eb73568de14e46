#pragma once

#include "finance/BillingPayment.h"

#include "platform/ui/FormBase.h"

class QGroupBox;
class QToolButton;
class TDmAssistencia;
namespace ui { class AmountEdit; class DbComboBox; class DbLabel; class DbLookupCombo; }

/// The billing dialog of a closing ("Faturamento"): discount, payment plan,
/// cash and branch over the datasets the closing prepared, with the
/// installment list (F8) and the cheque list (F11). OK (F6) means the payment
/// was entered; everything it changes is in the datasets.
class TFFinalizaOs : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFFinalizaOs(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbComboBox *CbTipoDesconto = nullptr;
    ui::AmountEdit *EdDesconto = nullptr;
    ui::DbLookupCombo *CbFormaPgto = nullptr;
    ui::AmountEdit *EdDinheiro = nullptr;
    ui::DbLookupCombo *CbFilial = nullptr;
    QToolButton *BtnGravar = nullptr;
    QToolButton *BtnCancelar = nullptr;
    QToolButton *BtnParcelas = nullptr;
    QToolButton *BtnCheques = nullptr;

    void BtnGravarClick();
    void BtnCancelarClick();
    /// F8: builds the installments and lists them.
    void GeraParcelas();
    /// F11: the cheque list.
    void BtnChequesClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildDiscount();
    QWidget *buildPayment();
    QWidget *buildTotals();
    void EdDescontoEnter();
    void EdDinheiroEnter();
    void onFocusChanged(QWidget *old, QWidget *now);

    TDmAssistencia &m_dm;
    BillingPayment m_payment;
    QGroupBox *m_discountPanel = nullptr;
    QGroupBox *m_cashPanel = nullptr;
};
