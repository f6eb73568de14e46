#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>
#include <QVariantMap>

#include <functional>

namespace fb { class Transaction; struct ConnectParams; }

/// What the searches' benchmarks share: a bare client-library loop over a
/// statement, a grid over a list as the browser shows it, repeated timings
/// and one line of figures per search.
namespace bench {

/// One page of the browser's grid.
constexpr int kFirstRows = 30;

/// The database a benchmark runs on: its first argument or DORVANE_BENCH_DB;
/// empty (with the usage said on standard error) when neither is given.
QString databasePath(int argc, char *argv[], const char *program);
/// The embedded connection to \a path (ISC_PASSWORD or masterkey).
fb::ConnectParams connectParams(const QString &path);

double elapsedMs(const QElapsedTimer &timer);

/// Prepares, opens and fetches \a rows rows (0: all); \a fetched gets the count.
double bareLoop(fb::Transaction &transaction, const QStringList &sql, const QVariantMap &params,
                int rows, int &fetched);

/// A list over a dataset, painted offscreen as the browser's grid.
struct Grid
{
    Grid(fb::Transaction &transaction, const QString &name);

    /// Runs \a search and paints the grid; \a held gets the rows read.
    double run(const std::function<void(data::Dataset &)> &search, int &held);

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

/// The first run, then the median and the largest of \a repetitions more.
Figures repeat(const std::function<double()> &once, int repetitions);

/// "name  rows median max | rows median max first".
void line(QTextStream &out, const QString &name, int bareRows, const Figures &bare,
          int heldRows, const Figures &ours);
void heading(QTextStream &out, const QString &bare, const QString &ours);

} // namespace bench
