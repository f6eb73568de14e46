#pragma once

#include <QColor>
#include <QDate>
#include <QString>

/// How a cheque of the list stands, for its colour.
enum class ChequeSituation {
    Normal,    ///< the list's own text colour
    Deposited, ///< green
    Overdue,   ///< not deposited and past its date: red
    Returned,  ///< returned by the bank: red, whatever else holds
};

/// \a deposited is the deposit date (null when not deposited), \a alinea the
/// return reason (empty when not returned).
ChequeSituation chequeSituation(const QDate &deposited, const QString &alinea,
                                const QDate &vencimento, const QDate &today);

/// The text colour of a list row; invalid for the list's own colour.
QColor chequeColour(ChequeSituation situation);
