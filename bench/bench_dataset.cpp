// Fetch speed of the dataset layer against a bare client-library loop over the
// same query, and how a grid over a large result opens.
//
//   bench_dataset [DATABASE] [QUERY]      (or DORVANE_BENCH_DB=...)
//
// Without a database a temporary one is filled with 100 000 order-like rows.

#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

// Times one query twice over, once through a plain statement loop and once through a dataset that
// fetches everything, and prints rows per second for both. Both paths share one transaction,
// started in main after the database is opened or generated, and an untimed pass comes first so
// that neither pays for cold pages. The paths alternate within each round and the fastest run of
// each is kept. A separate pass then weighs the rows held in memory, and the last step shows a
// table view to see how few rows it pulls in.
constexpr int kRuns = 5;
constexpr int kGeneratedRows = 100000;

void fillTable(fb::Attachment &db)
{
    // The table must be committed before the block below is prepared, because Firebird does not
    // let a transaction use a table it has just created.
    fb::Transaction tx(db);
    db.executeImmediate(tx, QStringLiteral(
        "CREATE TABLE BENCHOS (CODOS INTEGER NOT NULL PRIMARY KEY, DATAABERTURA DATE, "
        "HORAABERTURA TIME, CLIENTE VARCHAR(60), EQUIPAMENTO VARCHAR(40), "
        "NRSERIE VARCHAR(20), DEFEITO VARCHAR(50), TOTAL DOUBLE PRECISION, "
        "FINALIZADA CHAR(1))"));
    tx.commit();
    // The loop runs inside the engine, so filling takes one statement instead of one per row. Row
    // 4, for instance, gets the date 2015-01-05, serial SN28, total 5.0 and 'S'; the dates start
    // over every 3000 rows.
    db.executeImmediate(tx, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO BENCHOS VALUES (:I, DATEADD(MOD(:I, 3000) DAY TO DATE '2015-01-01'), "
        "TIME '08:30:00', 'Cliente número ' || :I, 'Impressora laser', 'SN' || (:I * 7), "
        "'Não liga após queda de energia', :I * 1.25, IIF(MOD(:I, 4) = 0, 'S', 'N')); "
        "I = I + 1; END END").arg(kGeneratedRows));
    tx.commit();
}

struct Run
{
    // Starts absurdly high so that the first measured run replaces it in the best-of comparison.
    double seconds = 1e9;
    int rows = 0;
};

Run bareLoop(fb::Transaction &tx, const QString &sql)
{
    QElapsedTimer timer;
    timer.start();
    fb::Statement statement(tx, sql);
    statement.execute();
    QVector<QVariant> row;
    Run run;
    while (statement.fetch()) {
        // Each row is converted to variants even though nobody reads them, so the loop bears the
        // cost of decoding and not just of moving the cursor.
        statement.readRow(row);
        ++run.rows;
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

Run datasetFetchAll(fb::Transaction &tx, const QString &sql, size_t *heapBytes = nullptr)
{
    // Read before the clock starts, and again after it is read, so the heap queries stay out of
    // the time. The second reading comes while the dataset is still alive, so the difference
    // includes its rows.
    const size_t heapBefore = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    data::Dataset ds(QStringLiteral("QBench"), &tx);
    ds.setSql({sql});
    ds.open();
    ds.fetchAll();
    Run run;
    run.rows = ds.fetchedCount();
    run.seconds = timer.nsecsElapsed() / 1e9;
    if (heapBytes)
        *heapBytes = mallinfo2().uordblks - heapBefore;
    return run;
}

void gridOpening(fb::Transaction &tx, const QString &sql, int totalRows)
{
    QElapsedTimer timer;
    timer.start();
    data::Dataset ds(QStringLiteral("QGrade"), &tx);
    ds.setSql({sql});
    // The model and the view are attached before the dataset opens, so the time includes their
    // reaction to the opening.
    data::DatasetModel model(&ds);
    QTableView view;
    view.setModel(&model);
    view.resize(1024, 700);
    ds.open();
    view.show();
    // Lets the pending show and paint events run; without it the clock would stop before the view
    // had asked for its visible rows.
    QCoreApplication::processEvents();
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("(c) grid over %d rows: first page in %.1f ms, %d rows fetched (%.2f %%)\n",
                totalRows, seconds * 1000, ds.fetchedCount(),
                100.0 * ds.fetchedCount() / std::max(1, totalRows));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : qEnvironmentVariable("DORVANE_BENCH_DB");
    QString sql = argc > 2 ? QString::fromLocal8Bit(argv[2])
                           : QStringLiteral("SELECT * FROM SPPESQOS");
    // Declared outside the try block so that it outlives the attachment: the generated file is
    // closed before its folder is removed.
    QTemporaryDir dir;
    try {
        fb::ConnectParams params;
        params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
        std::unique_ptr<fb::Attachment> db;
        if (path.isEmpty()) {
            params.database = dir.filePath(QStringLiteral("bench.fdb"));
            db = fb::Attachment::create(params);
            fillTable(*db);
            // The generated file holds only BENCHOS, so this replaces the default query.
            sql = QStringLiteral("SELECT * FROM BENCHOS");
        } else {
            params.database = path;
            db = fb::Attachment::connect(params);
        }
        std::printf("query: %s\n", qPrintable(sql));

        fb::Transaction tx(*db);
        tx.start();
        bareLoop(tx, sql); // warm the page cache
        Run bare;
        Run layer;
        for (int i = 0; i < kRuns; ++i) {
            const Run b = bareLoop(tx, sql);
            const Run l = datasetFetchAll(tx, sql);
            if (b.seconds < bare.seconds)
                bare = b;
            if (l.seconds < layer.seconds)
                layer = l;
        }
        size_t heap = 0;
        // Kept apart from the timed rounds; its own duration is dropped and only the heap figure
        // is used.
        datasetFetchAll(tx, sql, &heap);
        const double bareRate = bare.rows / bare.seconds;
        const double layerRate = layer.rows / layer.seconds;
        std::printf("(a) bare fetch loop:      %d rows in %.1f ms = %.0f rows/s\n", bare.rows,
                    bare.seconds * 1000, bareRate);
        std::printf("(b) dataset open+fetchAll: %d rows in %.1f ms = %.0f rows/s "
                    "(%.1f %% of bare)\n",
                    layer.rows, layer.seconds * 1000, layerRate, 100.0 * layerRate / bareRate);
        std::printf("    rows held: %.1f MiB, %.0f bytes per row\n", heap / 1048576.0,
                    double(heap) / std::max(1, layer.rows));
        gridOpening(tx, sql, bare.rows);
    } catch (const fb::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
