/*
 * Picks one situation per cheque by testing in order of rank: a return reason beats a deposit, and
 * a deposit beats a past date.
 */
#include "finance/ChequeSituation.h"

ChequeSituation chequeSituation(const QDate &deposited, const QString &alinea,
                                const QDate &vencimento, const QDate &today)
{
    if (!alinea.trimmed().isEmpty())
        return ChequeSituation::Returned;
    if (deposited.isValid())
        return ChequeSituation::Deposited;
    // A cheque due today is still Normal; it turns Overdue tomorrow. Without a valid date it never
    // does.
    if (vencimento.isValid() && today > vencimento)
        return ChequeSituation::Overdue;
    return ChequeSituation::Normal;
}

QColor chequeColour(ChequeSituation situation)
{
    switch (situation) {
    case ChequeSituation::Deposited:
        return QColor(0x00, 0x80, 0x00);
    case ChequeSituation::Overdue:
    case ChequeSituation::Returned:
        return QColor(0xFF, 0x00, 0x00);
    case ChequeSituation::Normal:
        break;
    }
    return {};
}
