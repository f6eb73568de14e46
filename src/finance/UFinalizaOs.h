#pragma once

#include "finance/BillingPayment.h"

#include "platform/ui/FormBase.h"

#include <QPointer>

class QGroupBox;
class QToolButton;
class TDmAssistencia;
namespace ui { class AmountEdit; class DbComboBox; class DbLabel; class DbLookupCombo; }

/// The billing dialog of a closing ("Faturamento"): discount, payment plan,
/// cash and branch over the datasets the closing prepared, with the
/// installment list (F8) and the cheque list (F11). OK (F6) means the payment
/// was entered; everything it changes is in the datasets.
///
/// What is being typed counts for every command: F6, F8, F11 and their
/// buttons first take the box in use, the discount and the cash (a refused
/// value stops the command with its message), and leaving the discount or the
/// cash by any way applies them. Closing the window is F7: nothing is kept.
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
    ui::DbLabel *LbTroco = nullptr;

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
    void onFocusChanged(QWidget *now);
    /// The box in use committed, then the discount and the cash taken; false
    /// (the refusal shown) when a command must stop.
    bool takeTyped();
    /// Applies the discount; a refusal is shown (unless \a quiet) and puts the
    /// typing back in the discount's value.
    bool settleDiscount(bool quiet = false);
    /// Books the cash box; a box that holds no amount says why.
    bool settleCash();
    money::Currency typedCash() const;
    void showSaleCash();

    TDmAssistencia &m_dm;
    BillingPayment m_payment;
    QGroupBox *m_discountPanel = nullptr;
    QGroupBox *m_cashPanel = nullptr;
    QPointer<QWidget> m_lastFocus;
    bool m_typeChanged = false;
};
