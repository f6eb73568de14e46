/*
 * Times a search in two ways, as a plain statement loop and through a dataset with a painted grid,
 * and prints both sets of figures side by side. A benchmark hands repeat() a callable that wraps
 * bareLoop() or Grid::run(); each call returns its own milliseconds, and the resulting Figures go
 * to line(), under the columns that heading() prints.
 */
#include "BenchSupport.h"

#include "orders/UPesqOs.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>

namespace bench {

QString databasePath(int argc, char *argv[], const char *program)
{
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty())
        QTextStream(stderr) << "Uso: " << program << " CAMINHO (ou DORVANE_BENCH_DB)\n";
    return path;
}

fb::ConnectParams connectParams(const QString &path)
{
    fb::ConnectParams params;
    params.database = path;
    params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
    return params;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double bareLoop(fb::Transaction &transaction, const QStringList &sql, const QVariantMap &params,
                int rows, int &fetched)
{
    QElapsedTimer timer;
    timer.start();
    // The timer is already running, so preparing the statement counts in the figure, as does the
    // close below.
    fb::Statement statement(transaction, sql.join(QLatin1Char('\n')));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    QVector<QVariant> row;
    fetched = 0;
    // The count is tested before fetch(), so with rows = 30 no 31st row is asked for.
    while ((rows == 0 || fetched < rows) && statement.fetch()) {
        statement.readRow(row);
        ++fetched;
    }
    if (statement.isOpen())
        statement.close();
    return elapsedMs(timer);
}

Grid::Grid(fb::Transaction &transaction, const QString &name)
    : list(name, &transaction)
    , source(&list)
{
    grid.setDataSource(&source);
    grid.datasetModel()->setBatchSize(TFPesqOs::kRowsPerFetch);
    grid.resize(1000, 520);
    grid.show();
    QCoreApplication::processEvents();
}

double Grid::run(const std::function<void(data::Dataset &)> &search, int &held)
{
    // The old result is closed and pending events are handled before the timer starts, so a run is
    // not charged for the previous one.
    list.close();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    search(list);
    // repaint() paints at once; update() would only queue the painting, outside the timing.
    grid.viewport()->repaint();
    const double ms = elapsedMs(timer);
    held = list.isOpen() ? list.fetchedCount() : 0;
    return ms;
}

Figures repeat(const std::function<double()> &once, int repetitions)
{
    Figures figures;
    figures.first = once();
    QVector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times << once();
    std::sort(times.begin(), times.end());
    // The first run stays out of this sample. Nine times give index 4, the exact middle; an even
    // count takes the upper middle one. repetitions must be at least 1.
    figures.median = times.at(times.size() / 2);
    figures.max = times.last();
    return figures;
}

void line(QTextStream &out, const QString &name, int bareRows, const Figures &bare,
          int heldRows, const Figures &ours)
{
    out << QStringLiteral("%1 %2 %3 %4 | %5 %6 %7 %8\n")
               .arg(name, -36).arg(bareRows, 7).arg(bare.median, 8, 'f', 2)
               .arg(bare.max, 8, 'f', 2).arg(heldRows, 7).arg(ours.median, 8, 'f', 2)
               .arg(ours.max, 8, 'f', 2).arg(ours.first, 8, 'f', 2);
    out.flush();
}

void heading(QTextStream &out, const QString &bare, const QString &ours)
{
    // The widths repeat those of line(), so change both together.
    out << QStringLiteral("%1 %2 %3 %4 | %5 %6 %7 %8\n")
               .arg(QStringLiteral("busca"), -36).arg(QStringLiteral("linhas"), 7)
               .arg(bare, 8).arg(QStringLiteral("máx"), 8)
               .arg(QStringLiteral("lidas"), 7).arg(ours, 8)
               .arg(QStringLiteral("máx"), 8).arg(QStringLiteral("1ª"), 8);
    out.flush();
}

} // namespace bench
