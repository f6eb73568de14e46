#pragma once

#include "platform/money/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace fb { class Transaction; }

/// The discount of a sale over the order's total: "%" a percentage of it, "$"
/// an amount; DADOSMOVIMENTO holds the type (TIPODESCONTO) and the value
/// (DESCONTO) as typed, and the sale's final total (TOTALFINAL) they give.
struct SaleDiscount
{
    QString type;
    double value = 0;

    /// What the discount takes off \a orderTotal; nothing for a type other
    /// than "%" and "$".
    money::Currency amountOff(money::Currency orderTotal) const;
    /// The order total less the discount, in whole centavos: the sale's final
    /// total, what its payments must cover.
    money::Currency finalTotal(double orderTotal) const;
};

/// The most an employee may take off a sale: DESCONTOMAX, a percentage of the
/// order's total, of the employee the sale is credited to.
struct DiscountLimit
{
    QString employee;
    double percent = 0;
};

/// The limit of the employee \a codFuncionario; nullopt when the employee has
/// none (DESCONTOMAX null) or there is no employee.
std::optional<DiscountLimit> discountLimitOf(fb::Transaction &transaction,
                                             const QVariant &codFuncionario);

/// Why \a discount cannot be given on \a orderTotal: a value without its type,
/// below zero, above the total (more than 100 % or than the amount), or above
/// \a limit. Empty when it can.
QString discountRefusal(const SaleDiscount &discount, double orderTotal,
                        const std::optional<DiscountLimit> &limit);
