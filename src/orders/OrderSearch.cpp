#include "orders/OrderSearch.h"

#include "platform/data/Dataset.h"
#include "platform/data/TypedText.h"
#include "platform/fb/Statement.h"

#include <limits>
#include <memory>

namespace orders {

namespace {

constexpr qint64 kFirstWindow = 512;
constexpr int kRowsPerWindow = 256;
const QString kAbove = QStringLiteral("ACIMADE");
const QString kUpTo = QStringLiteral("ATE");
// The width the typed texts are cast to.
constexpr int kWidestText = 8191;

OrderFilter filter(const char *condition, const QString &param, const QVariant &value)
{
    return {QString::fromLatin1(condition), {{param, value}}};
}

} // namespace

OrderFilter OrderSearch::openOrders()
{
    return {QStringLiteral("FINALIZADA = 'N'"), {}};
}

OrderFilter OrderSearch::byCode(int codOs)
{
    return filter("CODOS = :CODOS", QStringLiteral("CODOS"), codOs);
}

std::optional<OrderFilter> OrderSearch::byCodeText(const QString &text)
{
    const QString code = text.trimmed();
    if (code.isEmpty())
        return none();
    bool ok = false;
    const int value = code.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return byCode(value);
}

OrderFilter OrderSearch::byCustomer(int codCliente)
{
    return filter("CODCLIENTE = :CODCLIENTE", QStringLiteral("CODCLIENTE"), codCliente);
}

OrderFilter OrderSearch::byCondition(int codCondicao)
{
    return filter("CODCONDICAO = :CODCONDICAO", QStringLiteral("CODCONDICAO"), codCondicao);
}

OrderFilter OrderSearch::bySerialNumber(const QString &nrSerie)
{
    // Typed texts are cast wide: longer than the column they find nothing
    // instead of failing with a truncation error; one longer than the cast
    // is cut to it, and finds nothing either.
    return filter("NRSERIE = CAST(:NRSERIE AS VARCHAR(8191))", QStringLiteral("NRSERIE"),
                  data::truncated(nrSerie, kWidestText));
}

OrderFilter OrderSearch::byRequester(const QString &solicitante)
{
    // Every requester begins with the empty text: the same rows as the
    // begins-with, without reading the whole index.
    if (solicitante.isEmpty())
        return {QStringLiteral("SOLICITANTE IS NOT NULL"), {}};
    return filter("UPPER(SOLICITANTE) STARTING WITH UPPER(CAST(:SOLICITANTE AS VARCHAR(8191)))",
                  QStringLiteral("SOLICITANTE"), data::truncated(solicitante, kWidestText));
}

OrderFilter OrderSearch::byDescription(const QString &texto)
{
    // Chosen in the database: a list of codes in the text would stop at the
    // engine's limit of 1 500 values, and a condition "CODOS IN (...)" would be
    // tried on every order.
    OrderFilter codes;
    codes.codesFrom = QStringLiteral("SPPESQDESCRICAOOS(:DESCRICAO)");
    codes.params.insert(QStringLiteral("DESCRICAO"), texto);
    return codes;
}

OrderFilter OrderSearch::byOpeningDate(const QDate &date)
{
    return filter("DATAABERTURA = :DATAABERTURA", QStringLiteral("DATAABERTURA"), date);
}

OrderFilter OrderSearch::byOpeningPeriod(const QDate &from, const QDate &to)
{
    return {QStringLiteral("DATAABERTURA BETWEEN :DATAINICIAL AND :DATAFINAL"),
            {{QStringLiteral("DATAINICIAL"), from}, {QStringLiteral("DATAFINAL"), to}}};
}

QStringList OrderSearch::sql(const OrderFilter &filter)
{
    return lines(filter, {});
}

QStringList OrderSearch::windowSql(const OrderFilter &filter)
{
    return lines(filter, QStringLiteral("AND %1 > :%2 AND %1 <= :%3"));
}

QStringList OrderSearch::lines(const OrderFilter &filter, const QString &window)
{
    if (!filter.codesFrom.isEmpty()) {
        // No ORDER BY: the procedure gives the codes in order and the outer
        // join keeps it, where a sort would read every match before the first.
        QStringList lines{QStringLiteral("SELECT P.* FROM %1 C").arg(filter.codesFrom),
                          QStringLiteral("LEFT JOIN SPPESQOS P ON P.CODOS = C.CODOS"),
                          QStringLiteral("WHERE P.STATUSCLIENTE IN ('A','B','I')")};
        if (!window.isEmpty())
            lines << window.arg(QStringLiteral("P.CODOS"), kAbove, kUpTo);
        return lines;
    }
    QStringList lines{QStringLiteral("SELECT * FROM SPPESQOS"),
                      QStringLiteral("WHERE STATUSCLIENTE IN ('A','B','I')")};
    if (!filter.condition.isEmpty())
        lines << QStringLiteral("AND ") + filter.condition;
    if (!window.isEmpty())
        lines << window.arg(keyColumn(), kAbove, kUpTo);
    lines << QStringLiteral("ORDER BY ") + keyColumn();
    return lines;
}

qint64 OrderSearch::greatestCode(fb::Transaction &transaction)
{
    const QString sql = QStringLiteral("SELECT GEN_ID(GEN_OS, 0) FROM RDB$DATABASE");
    return fb::selectValue(transaction, sql).toLongLong();
}

void OrderSearch::run(data::Dataset &list, const OrderFilter &filter)
{
    list.close();
    list.setSql(sql(filter));
    list.params().clear();
    for (auto it = filter.params.cbegin(); it != filter.params.cend(); ++it)
        list.setParam(it.key(), it.value());
    list.open();
}

void OrderSearch::runAtEnd(data::Dataset &list, const OrderFilter &filter, qint64 lastCode,
                           int rows)
{
    list.close();
    list.setSql(windowSql(filter));
    list.params().clear();
    for (auto it = filter.params.cbegin(); it != filter.params.cend(); ++it)
        list.setParam(it.key(), it.value());
    // The last window is open above: codes written past the generator count too.
    struct Windows
    {
        qint64 below = 0;
        qint64 width = kFirstWindow;
        int held = 0;
        bool done = false;
    };
    auto windows = std::make_shared<Windows>();
    constexpr qint64 lowest = std::numeric_limits<qint32>::min();
    windows->below = lastCode - kFirstWindow;
    if (windows->below <= 0) {
        windows->below = lowest;
        windows->done = true;
    }
    const data::Dataset::EarlierWindow earlier =
        [windows, lowest](data::Dataset &dataset) -> std::optional<QVariantMap> {
        if (windows->done)
            return std::nullopt;
        // Codes are dense where orders are open and sparse in old history:
        // the window widens while it brings few rows and narrows when many.
        const int came = dataset.fetchedCount() - windows->held;
        windows->held = dataset.fetchedCount();
        if (came < kRowsPerWindow)
            windows->width *= 2;
        else if (came > 4 * kRowsPerWindow)
            windows->width = qMax(kFirstWindow, windows->width / 2);
        qint64 above = windows->below - windows->width;
        if (above <= 0) {
            above = lowest;
            windows->done = true;
        }
        const QVariantMap window{{kAbove, above}, {kUpTo, windows->below}};
        windows->below = above;
        return window;
    };
    const QVariantMap last{{kAbove, windows->below}, {kUpTo, std::numeric_limits<qint32>::max()}};
    const QVariantMap whole{{kAbove, lowest}, {kUpTo, std::numeric_limits<qint32>::max()}};
    list.openAtEnd(last, earlier, rows, whole);
}

bool OrderSearch::locate(data::Dataset &list, int codOs)
{
    if (!list.isOpen() || list.fetchedCount() == 0)
        return false;
    const int key = list.fieldByName(keyColumn())->index();
    const auto codeAt = [&list, key](int row) { return list.rowValue(row, key).toLongLong(); };
    while (list.hasEarlierRows() && codeAt(0) > codOs) {
        if (list.fetchEarlier(kRowsPerWindow) == 0)
            break;
    }
    while (!list.allFetched() && codeAt(list.fetchedCount() - 1) < codOs) {
        if (list.fetchMore(kRowsPerWindow) == 0)
            break;
    }
    int low = 0;
    int high = list.fetchedCount() - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const qint64 code = codeAt(middle);
        if (code == codOs) {
            list.setRecNo(middle + 1);
            return true;
        }
        if (code < codOs)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return false;
}

} // namespace orders
