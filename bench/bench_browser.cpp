// Time to first rows of the order browser's searches on a large database, side
// by side: a bare client-library loop that prepares, opens and fetches the
// first rows of the browser's own statement, and the browser's path (the
// search on the list's dataset and a grid over it painting its first page).
// Then the list of open orders at its last row, and a grid over every order.
//
//   dorvane-db bulk /tmp/big.fdb --orders 1000000
//   bench_browser /tmp/big.fdb            (or DORVANE_BENCH_DB=/tmp/big.fdb)
//
// The description searches run on 2 000 descriptions written for the run and
// rolled back at its end.

#include "orders/OrderSearch.h"
#include "orders/UPesqOs.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <functional>

using orders::OrderFilter;
using orders::OrderSearch;

namespace {

constexpr int kFirstRows = 30; // one page of the browser's grid
constexpr int kRepetitions = 9;

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

/// Prepares, opens and fetches \a rows rows (0: all); \a fetched gets the count.
double bareLoop(fb::Transaction &transaction, const QStringList &sql, const QVariantMap &params,
                int rows, int &fetched)
{
    QElapsedTimer timer;
    timer.start();
    fb::Statement statement(transaction, sql.join(QLatin1Char('\n')));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    QVector<QVariant> row;
    fetched = 0;
    while ((rows == 0 || fetched < rows) && statement.fetch()) {
        statement.readRow(row);
        ++fetched;
    }
    if (statement.isOpen())
        statement.close();
    return elapsedMs(timer);
}

/// The browser's grid: a list over the dataset, painted offscreen.
struct Grid
{
    explicit Grid(fb::Transaction &transaction)
        : list(QStringLiteral("QPesqOS"), &transaction)
        , source(&list)
    {
        grid.setDataSource(&source);
        grid.datasetModel()->setBatchSize(TFPesqOs::kRowsPerFetch);
        grid.resize(1000, 520);
        grid.show();
        QCoreApplication::processEvents();
    }

    /// Runs \a search and paints the grid; \a held gets the rows read.
    double run(const std::function<void(data::Dataset &)> &search, int &held)
    {
        list.close();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        search(list);
        grid.viewport()->repaint();
        const double ms = elapsedMs(timer);
        held = list.fetchedCount();
        return ms;
    }

    data::Dataset list;
    data::DataSource source;
    ui::DbGrid grid;
};

struct Figures
{
    double first = 0;
    double median = 0;
    double max = 0;
};

Figures repeat(const std::function<double()> &once, int repetitions = kRepetitions)
{
    Figures figures;
    figures.first = once();
    QVector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times << once();
    std::sort(times.begin(), times.end());
    figures.median = times.at(times.size() / 2);
    figures.max = times.last();
    return figures;
}

void line(QTextStream &out, const QString &name, int bareRows, const Figures &bare, int heldRows,
          const Figures &browser)
{
    out << QStringLiteral("%1 %2 %3 %4 | %5 %6 %7 %8\n")
               .arg(name, -36).arg(bareRows, 7).arg(bare.median, 8, 'f', 2)
               .arg(bare.max, 8, 'f', 2).arg(heldRows, 7).arg(browser.median, 8, 'f', 2)
               .arg(browser.max, 8, 'f', 2).arg(browser.first, 8, 'f', 2);
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_browser CAMINHO (ou DORVANE_BENCH_DB)\n";
        return 2;
    }

    try {
        fb::ConnectParams params;
        params.database = path;
        params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
        auto attachment = fb::Attachment::connect(params);
        fb::Transaction transaction(*attachment);
        transaction.start();
        const auto value = [&transaction](const QString &sql) {
            return fb::selectValue(transaction, sql);
        };

        // Search values taken from an order in the middle of the history.
        const qint64 orders = value(QStringLiteral("SELECT COUNT(*) FROM OS")).toLongLong();
        const qint64 middle = value(QStringLiteral("SELECT MAX(CODOS) / 2 FROM OS")).toLongLong();
        const QString middleRow = QStringLiteral(" FROM OS WHERE CODOS = %1").arg(middle);
        const int customer = value(QStringLiteral("SELECT CODCLIENTE") + middleRow).toInt();
        const QString serial = value(QStringLiteral("SELECT NRSERIE") + middleRow).toString();
        const QString requester =
            value(QStringLiteral("SELECT SOLICITANTE") + middleRow).toString();
        const QDate opened = value(QStringLiteral("SELECT DATAABERTURA") + middleRow).toDate();

        // 2 000 orders spread over the history get a description to find.
        attachment->executeImmediate(transaction, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE C INTEGER; BEGIN FOR SELECT CODOS FROM OS "
            "WHERE MOD(CODOS, %1) = 0 AND CODOS NOT IN (SELECT CODOS FROM DESCRICAOOS) "
            "ROWS 2000 INTO :C DO INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) "
            "VALUES (:C, 'SOLUCAO: troca do capacitor da fonte'); END")
                .arg(qMax<qint64>(1, orders / 2000)));

        const QVector<QPair<QString, OrderFilter>> searches = {
            {QStringLiteral("código"), OrderSearch::byCode(int(middle))},
            {QStringLiteral("cliente"), OrderSearch::byCustomer(customer)},
            {QStringLiteral("condição (aberta, rara)"), OrderSearch::byCondition(3)},
            {QStringLiteral("condição (fechada, comum)"), OrderSearch::byCondition(6)},
            {QStringLiteral("nº de série"), OrderSearch::bySerialNumber(serial)},
            {QStringLiteral("solicitante (nome completo)"), OrderSearch::byRequester(requester)},
            {QStringLiteral("solicitante (\"ma\")"),
             OrderSearch::byRequester(QStringLiteral("ma"))},
            {QStringLiteral("solicitante (vazio)"), OrderSearch::byRequester(QString())},
            {QStringLiteral("descrição (2 000 ordens)"),
             OrderSearch::byDescription(QStringLiteral("capacitor"))},
            {QStringLiteral("data de abertura"), OrderSearch::byOpeningDate(opened)},
            {QStringLiteral("período de abertura (7 dias)"),
             OrderSearch::byOpeningPeriod(opened, opened.addDays(6))},
            {QStringLiteral("ordens abertas (do início)"), OrderSearch::openOrders()},
            {QStringLiteral("sem filtro (1 000 000 linhas)"), OrderSearch::none()},
        };

        Grid grid(transaction);
        out << "Banco: " << path << " (" << orders << " ordens)\n";
        out << "ms até a primeira página; mediana e máximo de " << kRepetitions
            << " vezes; a lista também na 1ª vez\n";
        out << QStringLiteral("%1 %2 %3 %4 | %5 %6 %7 %8\n")
                   .arg(QStringLiteral("busca"), -36).arg(QStringLiteral("linhas"), 7)
                   .arg(QStringLiteral("laço"), 8).arg(QStringLiteral("máx"), 8)
                   .arg(QStringLiteral("lidas"), 7).arg(QStringLiteral("lista"), 8)
                   .arg(QStringLiteral("máx"), 8).arg(QStringLiteral("1ª"), 8);
        for (const auto &[name, filter] : searches) {
            int bareRows = 0;
            const Figures bare = repeat([&] {
                return bareLoop(transaction, OrderSearch::sql(filter), filter.params, kFirstRows,
                                bareRows);
            });
            int held = 0;
            const Figures browser = repeat([&, filter = filter] {
                return grid.run([&](data::Dataset &list) { OrderSearch::run(list, filter); },
                                held);
            });
            line(out, name, bareRows, bare, held, browser);
        }

        // The description that no order has: the check that makes the list fall
        // back to every order.
        int none = 0;
        const Figures missing = repeat([&] {
            return bareLoop(transaction,
                            {QStringLiteral("SELECT FIRST 1 CODOS FROM DESCRICAOOS"),
                             QStringLiteral("WHERE DESCRICAO CONTAINING :TEXTO")},
                            {{QStringLiteral("TEXTO"), QStringLiteral("nada disso")}}, 0, none);
        });
        line(out, QStringLiteral("descrição que ninguém tem (verif.)"), none, missing, 0, {});

        // The open orders on their last row: all of them read from the start,
        // against the list opened at its end (the start-up list).
        const OrderFilter open = OrderSearch::openOrders();
        int all = 0;
        const Figures wholeList = repeat([&] {
            return bareLoop(transaction, OrderSearch::sql(open), open.params, 0, all);
        }, 3);
        const qint64 lastCode = OrderSearch::greatestCode(transaction);
        QVariantMap lastWindow = open.params;
        lastWindow.insert(QStringLiteral("ACIMADE"), lastCode - 512);
        lastWindow.insert(QStringLiteral("ATE"), std::numeric_limits<qint32>::max());
        int windowRows = 0;
        const Figures window = repeat([&] {
            return bareLoop(transaction, OrderSearch::windowSql(open), lastWindow, 0, windowRows);
        });
        int held = 0;
        int current = 0;
        const Figures atEnd = repeat([&] {
            const double ms = grid.run([&](data::Dataset &list) {
                OrderSearch::runAtEnd(list, open, OrderSearch::greatestCode(transaction),
                                      TFPesqOs::kRowsAtEnd);
            }, held);
            current = grid.list[QStringLiteral("CODOS")].asInteger();
            return ms;
        });
        out << "\nOrdens abertas na última linha\n";
        line(out, QStringLiteral("laço: todas do início"), all, wholeList, 0, {});
        line(out, QStringLiteral("laço: a última janela | lista do fim"), windowRows, window,
             held, atEnd);
        out << "   linha atual da lista: " << current << ", lidas " << held << " de " << all
            << "\n";

        transaction.rollback();
        return 0;
    } catch (const fb::Error &error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
