// A closing on a large database, from "Faturar" (F8) to the committed save:
// 5 % off, a plan of twelve installments, two cheques and part in cash, run
// through the closing and the billing rules over the data module, side by side
// with the same statements run bare on prepared statements.
//
//   cp bulk.fdb /tmp/mine.fdb && bench_closing /tmp/mine.fdb   (writes to it)
//
// A database made from an older schema is first brought up to what the
// closing reads: the numeric-document index and the order-line procedure of
// db/schema.sql are taken from that file and applied, timed apart.

#include "BenchSupport.h"

#include "ClosingWork.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kRuns = 15;

using namespace closingwork;

QString summary(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return QStringLiteral("%1 %2 %3").arg(times.first(), 9, 'f', 2)
        .arg(times.at(times.size() / 2), 9, 'f', 2).arg(times.last(), 9, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_closing CAMINHO (ou DORVANE_BENCH_DB); o banco é "
                               "alterado\n";
        return 2;
    }
    try {
        const fb::ConnectParams params = bench::connectParams(path);
        TDmAssistencia dm;
        dm.connectTo(params);
        dm.setLoggedEmployeeProvider([] { return QVariant(1); });
        out << "Banco: " << path << "\n";
        out << "Preparação (esquema e plano de 12 meses): "
            << QString::number(prepareDatabase(dm.DbAssistencia()), 'f', 0) << " ms\n";
        for (data::Dataset *list : {dm.QPlanosPgto, dm.QFiliais})
            list->open();

        fb::Transaction bareTransaction(dm.DbAssistencia());
        bareTransaction.start();
        BareClosing bare(bareTransaction);
        const QList<int> orders = openOrders(dm.DbAssistencia(), 2 * (kRuns + 1));
        // The first of each is the cold run, left out of the figures.
        closeThroughModule(dm, orders.at(0));
        bare.run(orders.at(1));
        QVector<double> module;
        QVector<double> bareTimes;
        for (int i = 1; i <= kRuns; ++i) {
            module << closeThroughModule(dm, orders.at(2 * i));
            bareTimes << bare.run(orders.at(2 * i + 1));
        }
        out << "Fechamento de F8 ao commit, " << kRuns << " ordens cada, ms:"
            << "      mín   mediana      máx\n";
        out << "  pelo módulo e pelas regras do faturamento " << summary(module) << "\n";
        out << "  as mesmas instruções, preparadas, sem o módulo " << summary(bareTimes) << "\n";
        return 0;
    } catch (const fb::Error &error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
