#pragma once

#include <QString>

class TDmAssistencia;

/// The payment rules of the billing dialog, over the datasets a closing has
/// prepared: the discount, the cash, the installments and the save. The dialog
/// calls them and shows what they answer; tests call them without a window.
class BillingPayment
{
public:
    explicit BillingPayment(TDmAssistencia &dm);

    /// Enter in the discount value: with DADOSMOVIMENTO in edit, TOTALFINAL
    /// follows the type ("%" a percentage of the order total, "$" an amount,
    /// any other type leaves it), the row is posted and edited again; the
    /// movement's totals are read again in any case.
    void AplicaDesconto();

    /// What the dialog does after the cash is settled.
    enum class AfterCash { Nothing, Installments, Save };
    /// Enter in the cash field: DINHEIRO.VALOR takes \a typed, never more than
    /// the order total, and is posted. Nothing more for no cash; installments
    /// for the rest when part is paid in cash; the dialog's save when all is.
    AfterCash LancaDinheiro(double typed);

    enum class Installments {
        None,       ///< nothing to split (no plan, total under 1,00): said nothing
        NoCustomer, ///< the order has no customer: the dialog says so
        Generated,  ///< the account's installments were made: the dialog lists them
    };
    /// Builds the installment schedule of the account's plan (F8, or the cash
    /// field), replacing the installments it had; \a cash is the cash field's
    /// value. Runs in a savepoint: a refusal leaves the installments as they were.
    Installments GeraParcelas(double cash);

    /// F6: posts the account and the cash row when they are in edit.
    void Grava();

    /// Enter puts DINHEIRO into edit when the cash panel is entered, and
    /// DADOSMOVIMENTO when the discount panel is.
    void EditaDinheiro();
    void EditaDesconto();

    static QString noCustomerText()
    {
        return QString::fromUtf8("Não é possível geral parcelas sem escolher o Cliente!");
    }

private:
    double orderTotal() const;
    void postCash(double typed);
    /// Deletes the account's installments and makes the plan's; false when
    /// nothing is left to split.
    bool replaceInstallments(double total);

    TDmAssistencia &m_dm;
};
