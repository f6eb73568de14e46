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

#include "BenchSupport.h"

#include "orders/OrderSearch.h"
#include "orders/UPesqOs.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QApplication>
#include <QTextStream>
#include <QVector>

#include <limits>

using orders::OrderFilter;
using orders::OrderSearch;

using bench::bareLoop;
using bench::Figures;
using bench::kFirstRows;
using bench::line;
using bench::repeat;

namespace {

constexpr int kRepetitions = 9;

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = bench::databasePath(argc, argv, "bench_browser");
    if (path.isEmpty())
        return 2;

    try {
        const fb::ConnectParams params = bench::connectParams(path);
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

        bench::Grid grid(transaction, QStringLiteral("QPesqOS"));
        out << "Banco: " << path << " (" << orders << " ordens)\n";
        out << "ms até a primeira página; mediana e máximo de " << kRepetitions
            << " vezes; a lista também na 1ª vez\n";
        bench::heading(out, QStringLiteral("laço"), QStringLiteral("lista"));
        for (const auto &[name, filter] : searches) {
            int bareRows = 0;
            const Figures bare = repeat([&] {
                return bareLoop(transaction, OrderSearch::sql(filter), filter.params, kFirstRows,
                                bareRows);
            }, kRepetitions);
            int held = 0;
            const Figures browser = repeat([&, filter = filter] {
                return grid.run([&](data::Dataset &list) { OrderSearch::run(list, filter); },
                                held);
            }, kRepetitions);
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
        }, kRepetitions);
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
        }, kRepetitions);
        int held = 0;
        int current = 0;
        const Figures atEnd = repeat([&] {
            const double ms = grid.run([&](data::Dataset &list) {
                OrderSearch::runAtEnd(list, open, OrderSearch::greatestCode(transaction),
                                      TFPesqOs::kRowsAtEnd);
            }, held);
            current = grid.list[QStringLiteral("CODOS")].asInteger();
            return ms;
        }, kRepetitions);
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
