#pragma once

#include "data/SaleDiscount.h"
#include "platform/money/Currency.h"

#include <QString>

#include <optional>

class TDmAssistencia;

/// The payment rules of the billing dialog, over the datasets a closing has
/// prepared: the discount, the cash, the installments and the save. The dialog
/// calls them and shows what they answer; tests call them without a window.
///
/// Money is whole centavos: the amount due is the order total less the
/// discount, the installments share what is still owed after cash, cheques and
/// cards, and a closing is saved only when its payments add up to the amount due.
class BillingPayment
{
public:
    explicit BillingPayment(TDmAssistencia &dm);

    /// TOTALFINAL follows the discount's type and value (the order total less
    /// the discount, in whole centavos); the row is posted and edited again and
    /// the movement's totals read again. A discount that cannot be given
    /// changes nothing: its refusal is returned (empty when it was applied).
    QString AplicaDesconto();

    /// What the sale asks for: TOTALMOV.TOTALGERAL, the order total less the
    /// discount, in whole centavos.
    money::Currency amountDue() const;

    /// What the cash handed over books: never more than what the cheques and
    /// cards leave of the amount due; the rest is the change ("Troco").
    struct Cash
    {
        money::Currency tendered;
        money::Currency booked;
        money::Currency change;
    };
    /// Books \a tendered: DINHEIRO.VALOR takes what it books, DADOSMOVIMENTO
    /// what was handed over (DINHEIRO) and the change (TROCO).
    Cash TomaDinheiro(money::Currency tendered);
    /// The cash the sale holds: what was handed over when it is known, else
    /// what was booked; nothing for a new sale.
    money::Currency dinheiroDaVenda() const;

    /// What the dialog does after the cash is settled.
    enum class AfterCash { Nothing, Installments, Save };
    /// Enter in the cash field: TomaDinheiro(); nothing more for no cash;
    /// installments for the rest when something is still owed; the dialog's
    /// save when the cash (with cheques and cards) covers the sale.
    AfterCash LancaDinheiro(money::Currency tendered);

    enum class Installments {
        None,       ///< nothing to split (no plan, total under 1,00): said nothing
        NoCustomer, ///< the order has no customer: the dialog says so
        Generated,  ///< the account's installments were made: the dialog lists them
    };
    /// Builds the installment schedule of the account's plan (F8, or the cash
    /// field), replacing the installments it had: what is owed after the cash
    /// (\a tendered, booked first), cheques and cards, in whole centavos, the
    /// last installment taking what the division leaves. Runs in a savepoint: a
    /// refusal leaves the installments as they were.
    Installments GeraParcelas(money::Currency tendered);

    /// F6: posts the account and the cash row when they are in edit. Returns
    /// why the closing cannot be saved (its payments do not add up to the
    /// amount due: the amount missing or over); empty when it can.
    QString Grava();

    /// Entering the cash panel puts DINHEIRO into edit, the discount panel
    /// DADOSMOVIMENTO.
    void EditaDinheiro();
    void EditaDesconto();

    static QString noCustomerText()
    {
        return QString::fromUtf8("Não é possível geral parcelas sem escolher o Cliente!");
    }

private:
    double orderTotal() const;
    money::Currency movementTotal(const char *column) const;
    /// What the cheques and cards paid.
    money::Currency otherPayments() const;
    const std::optional<DiscountLimit> &discountLimit();
    /// TOTALFINAL set from the discount, not posted; the refusal, or empty.
    QString settleFinalTotal();
    /// Deletes the account's installments and makes the plan's; false when
    /// nothing is left to split.
    bool replaceInstallments(money::Currency due);

    TDmAssistencia &m_dm;
    std::optional<DiscountLimit> m_limit;
    bool m_limitRead = false;
};
