// Time to first rows of the order browser's searches on a large database:
// prepare, open and fetch the first rows of each filter the browser builds
// over SPPESQOS, as the grid does when a search is run.
//
//   dorvane-db bulk /tmp/big.fdb --orders 1000000
//   bench_browser /tmp/big.fdb            (or DORVANE_BENCH_DB=/tmp/big.fdb)

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

constexpr int kFirstRows = 50;
constexpr int kRepetitions = 15;

struct Search
{
    QString name;
    QString condition; ///< the optional filter line, empty for none
    QVariantMap params;
    int rows = kFirstRows; ///< rows to fetch; 0 fetches all
};

QString browserSql(const QString &condition)
{
    QStringList lines{QStringLiteral("SELECT * FROM SPPESQOS"),
                      QStringLiteral("WHERE STATUSCLIENTE IN ('A','B','I')")};
    if (!condition.isEmpty())
        lines << QStringLiteral("AND ") + condition;
    lines << QStringLiteral("ORDER BY CODOS");
    return lines.join(QLatin1Char('\n'));
}

/// Milliseconds to prepare, open and fetch; \a fetched receives the row count.
double runOnce(fb::Transaction &transaction, const Search &search, int &fetched)
{
    QElapsedTimer timer;
    timer.start();
    fb::Statement statement(transaction, browserSql(search.condition));
    for (auto it = search.params.cbegin(); it != search.params.cend(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    QVector<QVariant> row;
    fetched = 0;
    while ((search.rows == 0 || fetched < search.rows) && statement.fetch()) {
        statement.readRow(row);
        ++fetched;
    }
    if (statement.isOpen())
        statement.close();
    return timer.nsecsElapsed() / 1e6;
}

QVariant firstValue(fb::Transaction &transaction, const QString &sql)
{
    return fb::selectValue(transaction, sql);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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

        // Search values taken from an order in the middle of the history.
        const qint64 orders = firstValue(transaction,
            QStringLiteral("SELECT COUNT(*) FROM OS")).toLongLong();
        const qint64 middle = firstValue(transaction,
            QStringLiteral("SELECT MAX(CODOS) / 2 FROM OS")).toLongLong();
        const QString middleRow = QStringLiteral(" FROM OS WHERE CODOS = %1").arg(middle);
        const QVariant customer = firstValue(transaction, QStringLiteral("SELECT CODCLIENTE")
                                                              + middleRow);
        const QVariant serial = firstValue(transaction, QStringLiteral("SELECT NRSERIE")
                                                            + middleRow);
        const QString requester = firstValue(transaction, QStringLiteral("SELECT SOLICITANTE")
                                                              + middleRow).toString();

        const QVector<Search> searches = {
            {QStringLiteral("código"), QStringLiteral("CODOS = :CODOS"),
             {{QStringLiteral("CODOS"), middle}}},
            {QStringLiteral("cliente"), QStringLiteral("CODCLIENTE = :CODCLIENTE"),
             {{QStringLiteral("CODCLIENTE"), customer}}},
            {QStringLiteral("condição (aberta, rara)"),
             QStringLiteral("CODCONDICAO = :CODCONDICAO"), {{QStringLiteral("CODCONDICAO"), 3}}},
            {QStringLiteral("condição (fechada, comum)"),
             QStringLiteral("CODCONDICAO = :CODCONDICAO"), {{QStringLiteral("CODCONDICAO"), 6}}},
            {QStringLiteral("nº de série"), QStringLiteral("NRSERIE = :NRSERIE"),
             {{QStringLiteral("NRSERIE"), serial}}},
            {QStringLiteral("solicitante (nome completo)"),
             QStringLiteral("UPPER(SOLICITANTE) STARTING WITH UPPER(:SOLICITANTE)"),
             {{QStringLiteral("SOLICITANTE"), requester}}},
            {QStringLiteral("solicitante (\"ma\")"),
             QStringLiteral("UPPER(SOLICITANTE) STARTING WITH UPPER(:SOLICITANTE)"),
             {{QStringLiteral("SOLICITANTE"), QStringLiteral("ma")}}},
            {QStringLiteral("solicitante (vazio)"),
             QStringLiteral("UPPER(SOLICITANTE) STARTING WITH UPPER(:SOLICITANTE)"),
             {{QStringLiteral("SOLICITANTE"), QString()}}},
            // The same rows as the empty begins-with, without reading the whole index.
            {QStringLiteral("solicitante (vazio, IS NOT NULL)"),
             QStringLiteral("SOLICITANTE IS NOT NULL"), {}},
            {QStringLiteral("ordens abertas"), QStringLiteral("FINALIZADA = 'N'"), {}},
            {QStringLiteral("sem filtro"), QString(), {}},
            {QStringLiteral("ordens abertas, todas as linhas"), QStringLiteral("FINALIZADA = 'N'"),
             {}, 0},
        };

        out << "Banco: " << path << " (" << orders << " ordens)\n";
        out << "Tempo até as primeiras " << kFirstRows
            << " linhas (preparar, abrir, buscar), ms\n";
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(QStringLiteral("busca"), -34).arg(QStringLiteral("linhas"), 7)
                   .arg(QStringLiteral("1ª"), 8).arg(QStringLiteral("mín"), 8)
                   .arg(QStringLiteral("mediana"), 8).arg(QStringLiteral("máx"), 8);
        for (const Search &search : searches) {
            int fetched = 0;
            const double cold = runOnce(transaction, search, fetched);
            const int repetitions = search.rows == 0 ? 3 : kRepetitions;
            QVector<double> times;
            for (int i = 0; i < repetitions; ++i)
                times << runOnce(transaction, search, fetched);
            std::sort(times.begin(), times.end());
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(search.name, -34).arg(fetched, 7)
                       .arg(cold, 8, 'f', 2).arg(times.first(), 8, 'f', 2)
                       .arg(times.at(times.size() / 2), 8, 'f', 2).arg(times.last(), 8, 'f', 2);
            out.flush();
        }
        return 0;
    } catch (const fb::Error &error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
