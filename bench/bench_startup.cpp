// Start-up of the program to the order browser showing the open orders with the
// last one current, against a bare Qt program that attaches the same database,
// runs the start-up search and shows one grid page. Each is a process of its
// own, started by this one several times; the figures are wall time from the
// start of the process to the window painted, and its resident memory then.
//
//   bench_startup /tmp/big.fdb [RUNS]      (or DORVANE_BENCH_DB=/tmp/big.fdb)
//
// With DORVANE_BENCH_STEPS set, the program's runs also write the time of each
// start-up step to standard error.

#include "BenchSupport.h"

#include "app/Startup.h"
#include "app/UMenuDV.h"
#include "app/UMonitoracao.h"
#include "orders/UPesqOs.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Upper limit on the rows the bare program fetches, so its baseline covers one grid page and not
// the whole result.
constexpr int kPageRows = 30;

QString startupSql()
{
    return QStringLiteral("SELECT * FROM SPPESQOS\nWHERE STATUSCLIENTE IN ('A','B','I')\n"
                          "AND FINALIZADA = 'N'\nORDER BY CODOS");
}

/// Resident memory of this process in KiB.
long residentKiB()
{
    // The wanted line looks like "VmRSS:   51200 kB": dropping the six characters of the label,
    // trimming and taking the first word gives 51200. Without such a line the result is 0.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

/// Tells the parent, with the memory, when the list first paints its rows.
class PaintWatch : public QObject
{
public:
    // Takes the widget that receives the paint events. For an item view that is its viewport, not
    // the view itself, which is why ready() passes list->viewport().
    explicit PaintWatch(QWidget *list)
    {
        list->installEventFilter(this);
    }
    // Ends the wait in ready() and keeps later repaints from printing a second "ready" line.
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            std::printf("ready %ld\n", residentKiB());
            // Standard output is a pipe here and therefore buffered. Without the flush the parent
            // would see the line late and time it too long.
            std::fflush(stdout);
        }
        // False lets the event go on to the list, which still has to paint itself.
        return false;
    }
};

/// Shows the window and runs the events until \a list has painted.
int ready(QWidget *window, QAbstractItemView *list)
{
    // The filter has to be in place before show(), or the first paint could pass unnoticed and the
    // loop below would wait for another one.
    PaintWatch watch(list->viewport());
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return 0;
}

// The baseline: attaches, runs the start-up search and shows up to kPageRows rows in a plain table
// view. Attachment, transaction and statement are declared in the order they depend on each other,
// so they are destroyed in reverse; the view likewise goes before its model.
int bareProgram(const QString &path)
{
    const fb::ConnectParams params = bench::connectParams(path);
    auto attachment = fb::Attachment::connect(params);
    fb::Transaction transaction(*attachment);
    transaction.start();
    fb::Statement statement(transaction, startupSql());
    statement.execute();
    QStandardItemModel model(0, int(statement.columns().size()));
    QVector<QVariant> row;
    // The row limit is tested before fetch(), so no row beyond the last one shown is asked for.
    for (int n = 0; n < kPageRows && statement.fetch(); ++n) {
        statement.readRow(row);
        QList<QStandardItem *> items;
        for (const QVariant &value : std::as_const(row))
            items << new QStandardItem(value.toString());
        // The model takes ownership of the items.
        model.appendRow(items);
    }
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->hide();
    view.resize(1000, 640);
    return ready(&view, &view);
}

// The measured program: runs the real start-up, then reports in three steps that runChild() reads:
// "ready" at the list's first paint, "monitoring" once that window is visible, and "current" last,
// with the order the browser stands on and the number of rows held.
int browserProgram()
{
    Startup startup;
    QElapsedTimer clock;
    clock.start();
    // The observer is set before start(), so it is in place when the steps run. It writes to
    // standard error, apart from the lines the parent parses on standard output.
    if (qEnvironmentVariableIsSet("DORVANE_BENCH_STEPS"))
        startup.setStepObserver([&clock](int step) {
            std::fprintf(stderr, "step %d at %.1f ms\n", step, clock.nsecsElapsed() / 1e6);
        });
    if (!startup.start())
        return 1;
    TFPesqOs *browser = startup.mainWindow();
    browser->resize(1000, 640);
    const int code = ready(browser, browser->Grid);
    // The monitoring window comes up right after the browser.
    TFMenuDV *menu = startup.menuWindow();
    // The window may not exist yet when the list has painted, so the pointer is tested before its
    // visibility while events keep running.
    while (!menu->monitoringWindow() || !menu->monitoringWindow()->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // One more pass handles events still pending for the new window before its memory is read.
    QCoreApplication::processEvents();
    std::printf("monitoring %ld\n", residentKiB());
    std::printf("current %d held %d\n",
                (*browser->QPesqOS)[QStringLiteral("CODOS")].asInteger(),
                browser->QPesqOS->fetchedCount());
    std::fflush(stdout);
    return code;
}

// What one child run reported. A line that never arrives leaves its field at zero or empty.
struct Sample
{
    double ms = 0;
    long kib = 0;
    // Stays 0 for the bare program, which has no such window.
    double monitoringMs = 0;
    // The whole "current" line, which also marks the end of a browser run's output.
    QString detail;
};

// Starts this same executable in the given mode and times its output lines as they arrive. The
// browser mode ignores the path argument and finds the database through the environment.
Sample runChild(const QString &mode, const QString &path, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    // Started before the child, so creating and loading the process count in every figure.
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    Sample sample;
    while (child.waitForReadyRead(60000)) {
        // Only whole lines are taken; a line that has arrived in part stays in the buffer for the
        // next round.
        while (child.canReadLine()) {
            const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
            if (line.startsWith(QLatin1String("ready "))) {
                sample.ms = timer.nsecsElapsed() / 1e6;
                sample.kib = line.mid(6).toLong();
            } else if (line.startsWith(QLatin1String("monitoring "))) {
                sample.monitoringMs = timer.nsecsElapsed() / 1e6;
            } else if (line.startsWith(QLatin1String("current "))) {
                sample.detail = line;
            }
        }
        // A bare run is complete with its "ready" line, a browser run only with "current".
        // Stopping at "ready" in both would lose the monitoring time.
        if (!sample.detail.isEmpty() || (mode == QLatin1String("--bare") && sample.ms > 0))
            break;
    }
    // Waits for the child to exit, for up to a minute, so that its shutdown does not overlap the
    // next run.
    child.waitForFinished(60000);
    return sample;
}

// Sorts its own copy, so the caller's values keep their order. An even count gives the upper of
// the two middle values: of four, index 2, the third smallest. The list must not be empty.
template<typename T>
T median(QVector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    try {
        // The child modes come first; otherwise "--bare" would be taken for a database path and
        // the child would start children of its own.
        if (args.size() > 2 && args.at(1) == QLatin1String("--bare"))
            return bareProgram(args.at(2));
        if (args.size() > 1 && args.at(1) == QLatin1String("--browser"))
            return browserProgram();
    } catch (const fb::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }

    const QString path = args.size() > 1 ? args.at(1) : qEnvironmentVariable("DORVANE_BENCH_DB");
    const int runs = args.size() > 2 ? args.at(2).toInt() : 5;
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_startup CAMINHO [VEZES] (ou DORVANE_BENCH_DB)\n";
        return 2;
    }

    // The program finds the database through an INI file of its own, as installed.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("velmaro/dados"));
    QDir(dir.path()).mkpath(QStringLiteral("programa"));
    // A link avoids copying the database. Its target is made absolute because a relative one would
    // be resolved from the link's own folder.
    QFile::link(QFileInfo(path).absoluteFilePath(),
                dir.filePath(QStringLiteral("velmaro/dados/velmaro.gdb")));
    QFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[DADOS]\nMODO=CLIENTE\nIP=\nUNIDADE=\nSENHA=\nTIPOSERVIDOR=L\nDIR=");
    ini.write(dir.path().toLocal8Bit() + "\n");
    // Closing writes out the buffered text before a child reads the file.
    ini.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMARO_INI"), ini.fileName());
    env.insert(QStringLiteral("DORVANE_PROGRAM_DIR"), dir.filePath(QStringLiteral("programa")));

    QVector<double> bareMs, browserMs, monitoringMs;
    QVector<long> bareKiB, browserKiB;
    QString detail;
    runChild(QStringLiteral("--bare"), path, env); // warm the file cache
    // The two programs take turns, so a slow spell of the machine tends to touch both and not just
    // one side of the comparison.
    for (int i = 0; i < runs; ++i) {
        const Sample bare = runChild(QStringLiteral("--bare"), path, env);
        const Sample browser = runChild(QStringLiteral("--browser"), path, env);
        bareMs << bare.ms;
        bareKiB << bare.kib;
        browserMs << browser.ms;
        browserKiB << browser.kib;
        monitoringMs << browser.monitoringMs;
        detail = browser.detail;
        std::printf("run %d: bare %.0f ms %.1f MiB, browser %.0f ms %.1f MiB, monitoring "
                    "window %.0f ms (%s)\n",
                    i + 1, bare.ms, bare.kib / 1024.0, browser.ms, browser.kib / 1024.0,
                    browser.monitoringMs, qPrintable(browser.detail));
        std::fflush(stdout);
    }
    const double bareTime = median(bareMs);
    const double browserTime = median(browserMs);
    // The ratio and the extra memory compare the two medians, not the runs pair by pair: 200 ms
    // against 500 ms prints 2.50x.
    std::printf("median of %d: bare Qt program %.0f ms, %.1f MiB; program to the browser "
                "%.0f ms (%.2fx), %.1f MiB (+%.1f MiB); monitoring window after %.0f ms\n",
                runs, bareTime, median(bareKiB) / 1024.0, browserTime, browserTime / bareTime,
                median(browserKiB) / 1024.0,
                (median(browserKiB) - median(bareKiB)) / 1024.0, median(monitoringMs));
    return 0;
}
