/*
 * Turns a sale's discount into money and tells whether it may be granted. The final total and the
 * limit check both take their figure from amountOff, so they agree on what a discount is worth.
 * The employee's limit is read separately and handed to the check, which returns the message of
 * the first rule broken.
 */
#include "data/SaleDiscount.h"

#include "platform/fb/Statement.h"

using money::Currency;

namespace {

const QString kPercent = QStringLiteral("%");
const QString kAmount = QStringLiteral("$");

QString percentText(double percent)
{
    return Currency::fromDouble(percent).toString() + QStringLiteral(" %");
}

} // namespace

Currency SaleDiscount::amountOff(Currency orderTotal) const
{
    if (type == kPercent)
        return orderTotal.percent(value);
    if (type == kAmount)
        return Currency::fromDouble(value);
    return {};
}

Currency SaleDiscount::finalTotal(double orderTotal) const
{
    const Currency total = Currency::fromDouble(orderTotal);
    // Rounding comes last, on the difference: "%" with 10 on a total of 250 gives 250 - 25 = 225.
    // With an unknown type the total is only rounded.
    return (total - amountOff(total)).roundedToCents();
}

std::optional<DiscountLimit> discountLimitOf(fb::Transaction &transaction,
                                             const QVariant &codFuncionario)
{
    if (codFuncionario.isNull())
        return std::nullopt;
    const QVariantMap employee{{QStringLiteral("CODFUNCIONARIO"), codFuncionario}};
    const QVariant percent = fb::selectValue(
        transaction,
        QStringLiteral("SELECT DESCONTOMAX FROM FUNCIONARIOS WHERE CODFUNCIONARIO = "
                       ":CODFUNCIONARIO"),
        employee);
    // Null means no limit, unlike 0, which refuses every discount worth more than nothing.
    if (percent.isNull())
        return std::nullopt;
    const QString name = fb::selectValue(transaction,
                                         QStringLiteral("SELECT NOME FROM FUNCIONARIOS WHERE "
                                                        "CODFUNCIONARIO = :CODFUNCIONARIO"),
                                         employee)
                             .toString()
                             .trimmed();
    return DiscountLimit{name, percent.toDouble()};
}

QString discountRefusal(const SaleDiscount &discount, double orderTotal,
                        const std::optional<DiscountLimit> &limit)
{
    const Currency value = Currency::fromDouble(discount.value);
    // Tested before the type, so a zero discount passes even when no type was chosen.
    if (value == Currency())
        return {};
    if (discount.type != kPercent && discount.type != kAmount)
        return QString::fromUtf8("Escolha o tipo do desconto: \"$\" para um valor ou \"%\" "
                                 "para uma porcentagem do total.");
    if (value < Currency())
        return QString::fromUtf8("O desconto não pode ser negativo.");
    const Currency total = Currency::fromDouble(orderTotal);
    if (discount.type == kPercent && value > Currency::fromDouble(100))
        return QString::fromUtf8("Um desconto de %1 passa do total da O.S.: o maior é 100 %.")
            .arg(percentText(discount.value));
    if (discount.type == kAmount && value > total)
        return QString::fromUtf8("O desconto de %1 passa do total da O.S. (%2).")
            .arg(value.toString(), total.toString());
    // Both sides are compared as money, so a "$" discount is held to the percentage limit too:
    // with a limit of 10 on a total of 200, 20 passes and 21 is refused.
    if (limit && discount.amountOff(total) > total.percent(limit->percent))
        return QString::fromUtf8("O desconto máximo de %1 é %2 do total: %3 nesta O.S.")
            .arg(limit->employee.isEmpty() ? QString::fromUtf8("quem está logado")
                                           : limit->employee,
                 percentText(limit->percent), total.percent(limit->percent).toString());
    return {};
}
