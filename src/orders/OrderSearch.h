#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace data { class Dataset; }
namespace fb { class Transaction; }

namespace orders {

/// One filter of the service-order browser: the condition line joined to the
/// search with AND (empty for none) and the values it binds. A filter may
/// instead name a selectable procedure that gives the codes of the orders to
/// list, in ascending order; the list then follows the procedure.
struct OrderFilter
{
    QString condition;
    QVariantMap params;
    QString codesFrom;

    bool operator==(const OrderFilter &other) const = default;
};

/// The browser's search over SPPESQOS: the customers of status A, B or I, one
/// optional filter, ordered by the order code. Every typed value is a bound
/// parameter; only the fixed condition texts below join the statement.
class OrderSearch
{
public:
    /// The key column of the list: code filter, description filter and order.
    static QString keyColumn() { return QStringLiteral("CODOS"); }

    static OrderFilter none() { return {}; }
    static OrderFilter openOrders();
    static OrderFilter byCode(int codOs);
    /// The code box: its text as a code, no filter when empty; nullopt when the
    /// text is not a whole number within the code's range.
    static std::optional<OrderFilter> byCodeText(const QString &text);
    static OrderFilter byCustomer(int codCliente);
    static OrderFilter byCondition(int codCondicao);
    static OrderFilter bySerialNumber(const QString &nrSerie);
    /// Begins-with in any letter case; an empty text lists every order that
    /// has a requester.
    static OrderFilter byRequester(const QString &solicitante);
    /// The orders whose description contains the text (DESCRICAO CONTAINING
    /// the text), found through the descriptions' trigrams.
    static OrderFilter byDescription(const QString &texto);
    static OrderFilter byOpeningDate(const QDate &date);
    static OrderFilter byOpeningPeriod(const QDate &from, const QDate &to);

    /// The four lines: select, status condition, the filter, ordering; for a
    /// filter of codes, the procedure joined to the orders in its own order.
    static QStringList sql(const OrderFilter &filter);
    /// The same with the key window of openAtEnd() as one more condition.
    static QStringList windowSql(const OrderFilter &filter);

    /// The greatest order code given so far (the generator GEN_OS).
    static qint64 greatestCode(fb::Transaction &transaction);

    /// Closes \a list and reopens it on the filter, on its first row.
    static void run(data::Dataset &list, const OrderFilter &filter);
    /// Closes \a list and reopens it on the filter at its last row, reading
    /// only the last \a rows rows (more as the person scrolls up). \a lastCode
    /// is the greatest code given so far (GEN_OS): the rows are read in code
    /// windows below it, each twice as wide as the one before.
    static void runAtEnd(data::Dataset &list, const OrderFilter &filter, qint64 lastCode,
                         int rows);

    /// Goes to the order in \a list, opened by run() or runAtEnd() and so in
    /// code order: rows not read yet (earlier windows, later rows) are read only
    /// as far as the code may lie among them. False, the list where it was,
    /// when the order is not in it.
    static bool locate(data::Dataset &list, int codOs);

private:
    /// The lines of the filter, with \a window (the column, then the two
    /// parameter names, as %1 %2 %3) as one more condition when not empty.
    static QStringList lines(const OrderFilter &filter, const QString &window);
};

} // namespace orders
