// The order browser's searches in each embedded engine mode: prepare, open and
// fetch the first rows of each filter the browser builds over SPPESQOS.
//
// The engine mode is fixed per process, so each mode runs in a child process
// of its own, one after the other on the same file, and the figures are shown
// side by side: the engine's exclusive default (the system's own Firebird
// root) and the shared Classic mode the program uses, plus Classic with other
// page caches when asked.
//
//   dorvane-db bulk /tmp/big.fdb --orders 1000000
//   bench_enginemodes /tmp/big.fdb [--cache-pages 256,1024,4096]   (or DORVANE_BENCH_DB)

#include "BenchSupport.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/EngineRoot.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <sys/resource.h>

namespace {

// Measures how long the order browser's filters take under different engine settings, using the
// same executable as parent and child. The parent prepares one engine root per mode and starts
// itself again with --child for each, passing the root in FIREBIRD. The child connects, runs the
// searches and prints tab-separated lines, which the parent parses into figures. The parent then
// lines the results up by position, so each child has to print the same searches in the same
// order.
constexpr int kFirstRows = 50;
// Odd, so the sorted times have a true middle: index 7 of 15.
constexpr int kRepetitions = 15;

struct Search
{
    QString name;
    QString condition; ///< the optional filter line, empty for none
    QVariantMap params;
    int rows = kFirstRows; ///< rows to fetch; 0 fetches all
};

// The condition is joined with AND to the status filter, so one containing a top-level OR would
// need its own parentheses. With "CODOS = :CODOS" the third line becomes "AND CODOS = :CODOS"; an
// empty condition leaves that line out.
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
    // Starts before the statement is constructed, so preparing counts; a new statement is made on
    // each call, so no run reuses an earlier one's preparation.
    QElapsedTimer timer;
    timer.start();
    fb::Statement statement(transaction, browserSql(search.condition));
    for (auto it = search.params.cbegin(); it != search.params.cend(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    QVector<QVariant> row;
    fetched = 0;
    // The row limit is tested before fetching, so a search for 50 rows never asks for a 51st. With
    // a limit of 0 the loop runs until the cursor ends.
    while ((search.rows == 0 || fetched < search.rows) && statement.fetch()) {
        statement.readRow(row);
        ++fetched;
    }
    // Stopping at the row limit can leave the cursor open; closing it here also counts in the
    // time.
    if (statement.isOpen())
        statement.close();
    return timer.nsecsElapsed() / 1e6;
}

QVariant firstValue(fb::Transaction &transaction, const QString &sql)
{
    return fb::selectValue(transaction, sql);
}

QVector<Search> searchesFor(fb::Transaction &transaction)
{
    // Search values taken from an order in the middle of the history.
    const qint64 middle = firstValue(transaction,
        QStringLiteral("SELECT MAX(CODOS) / 2 FROM OS")).toLongLong();
    // The number is built into the text and reused by the three lookups below. With a highest
    // CODOS of 1000000 they read order 500000, which must exist for them to have a row to read.
    const QString middleRow = QStringLiteral(" FROM OS WHERE CODOS = %1").arg(middle);
    const QVariant customer = firstValue(transaction, QStringLiteral("SELECT CODCLIENTE")
                                                          + middleRow);
    const QVariant serial = firstValue(transaction, QStringLiteral("SELECT NRSERIE")
                                                        + middleRow);
    const QString requester = firstValue(transaction, QStringLiteral("SELECT SOLICITANTE")
                                                          + middleRow).toString();
    // The list's order is the order of the printed table, and its names are the row labels. A name
    // must not contain a tab or a line break, since the child's output is split on both.
    return {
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
}

/// One measured row: the search, rows fetched, the first run and the median.
struct Figure
{
    // Kept as text because the values arrive from the child already formatted and are only printed
    // again.
    QString name;
    QString rows;
    QString first;
    // Empty for the connection time and the peak memory, whose single value travels in the field
    // above.
    QString median;
};

/// The child's work: every search on the file, one tab-separated line each,
/// then the connection time and the process's peak memory.
int measure(const QString &path)
{
    QTextStream out(stdout);
    const fb::ConnectParams params = bench::connectParams(path);
    QElapsedTimer connecting;
    connecting.start();
    auto attachment = fb::Attachment::connect(params);
    const double connectMs = connecting.nsecsElapsed() / 1e6;
    fb::Transaction transaction(*attachment);
    transaction.start();
    for (const Search &search : searchesFor(transaction)) {
        int fetched = 0;
        // First run of this search in the process, though not on an empty cache: the lookups and
        // earlier searches have already read pages. It is left out of the median.
        const double cold = runOnce(transaction, search, fetched);
        // The search that fetches every matching row is repeated only three times, as its cost
        // grows with the table; its median is then index 1 of the sorted times.
        const int repetitions = search.rows == 0 ? 3 : kRepetitions;
        QVector<double> times;
        for (int i = 0; i < repetitions; ++i)
            times << runOnce(transaction, search, fetched);
        std::sort(times.begin(), times.end());
        // Four columns: name, rows, first run, median. The two closing lines keep the same layout
        // with rows and median blank, so the parent can parse every line alike.
        out << search.name << '\t' << fetched << '\t' << QString::number(cold, 'f', 2) << '\t'
            << QString::number(times.at(times.size() / 2), 'f', 2) << '\n';
    }
    out << QStringLiteral("conectar\t\t%1\t\n").arg(connectMs, 0, 'f', 2);
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, so 204800 prints as 200. It is read last so that the peak
    // covers all the searches.
    out << QStringLiteral("memória de pico (MB)\t\t%1\t\n").arg(usage.ru_maxrss / 1024);
    return 0;
}

struct Mode
{
    QString title;
    QString root; ///< the FIREBIRD the child runs with
};

// Blocks until the child ends, so two modes never have the file open at once. A child that fails
// to start, crashes or returns a nonzero code ends the whole comparison with an exception, so no
// partial table is printed.
QVector<Figure> runChild(const QString &path, const Mode &mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any FIREBIRD inherited from the shell, while the rest of the environment passes
    // through unchanged.
    environment.insert(QStringLiteral("FIREBIRD"), mode.root);
    child.setProcessEnvironment(environment);
    // Only the error channel is forwarded, so the child's messages reach the terminal and its
    // standard output stays available for parsing.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        throw fb::Error(QStringLiteral("A medição em modo %1 falhou").arg(mode.title));
    QVector<Figure> figures;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // value() gives an empty string for a missing column, so a short line does not fail here.
        figures.append({fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
    }
    return figures;
}

QVector<int> cachePagesOption(const QStringList &args)
{
    QVector<int> pages;
    const qsizetype at = args.indexOf(QStringLiteral("--cache-pages"));
    if (at < 0)
        return pages;
    // When the option is the last argument, value() gives an empty string and the list stays
    // empty. Entries that are not positive integers are skipped: "256,x,0,1024" gives 256 and
    // 1024.
    const QStringList values = args.value(at + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &value : values) {
        if (value.toInt() > 0)
            pages << value.toInt();
    }
    return pages;
}

int compare(const QString &path, const QVector<int> &extraCachePages)
{
    QTextStream out(stdout);
    // Holds the generated engine roots and deletes them when the function ends, after the last
    // child has finished.
    QTemporaryDir roots;
    // The system root has to stay first: the loop below passes it to each generated root, and the
    // table takes its row labels from this mode's results.
    QVector<Mode> modes{
        {QStringLiteral("exclusivo (padrão do motor)"),
         fb::EngineRoot::findSystemRoot(fb::EngineRoot::systemCandidates())}};
    QVector<std::pair<QString, fb::EngineRoot::Settings>> shared{
        {QStringLiteral("compartilhado (Classic, %1 páginas)")
             .arg(fb::EngineRoot::kSharedCachePages), fb::EngineRoot::sharedSettings()}};
    for (int pages : extraCachePages)
        shared.append({QStringLiteral("Classic, %1 páginas").arg(pages),
                       {QStringLiteral("Classic"), pages}});
    for (const auto &[title, settings] : shared) {
        // The folder is named after the page count, such as "1024", so modes with equal counts use
        // the same folder.
        const QString root = roots.filePath(QString::number(settings.cachePages));
        fb::EngineRoot::write(root, modes.first().root, settings);
        modes.append({title, root});
    }

    QVector<QVector<Figure>> results;
    for (const Mode &mode : modes)
        results.append(runChild(path, mode));

    out << "Banco: " << path << '\n'
        << "Tempo até as primeiras " << kFirstRows
        << " linhas (preparar, abrir, buscar), ms: 1ª execução / mediana de " << kRepetitions
        << '\n';
    for (int i = 0; i < modes.size(); ++i)
        out << "  [" << i + 1 << "] " << modes.at(i).title << '\n';
    out << QStringLiteral("%1 %2").arg(QStringLiteral("busca"), -34)
               .arg(QStringLiteral("linhas"), 7);
    for (int i = 0; i < modes.size(); ++i)
        out << QStringLiteral(" %1").arg(QStringLiteral("[%1] 1ª / mediana").arg(i + 1), 21);
    out << '\n';
    // Names and row counts come from the first mode alone; the other modes add only their times.
    for (int row = 0; row < results.first().size(); ++row) {
        const Figure &first = results.first().at(row);
        out << QStringLiteral("%1 %2").arg(first.name, -34).arg(first.rows, 7);
        for (const QVector<Figure> &result : std::as_const(results)) {
            // value() gives an empty figure if a child printed fewer lines, which leaves the cell
            // blank.
            const Figure figure = result.value(row);
            const QString cell = figure.median.isEmpty()
                                     ? figure.first
                                     : figure.first + QStringLiteral(" / ") + figure.median;
            out << QStringLiteral(" %1").arg(cell, 21);
        }
        out << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Removed before the path is looked up, so that the path is the first argument in the child as
    // well.
    const bool child = args.removeAll(QStringLiteral("--child")) > 0;
    // The path counts only as the first argument; if an option comes first, the environment
    // variable is used instead.
    const QString path = !args.isEmpty() && !args.first().startsWith(QLatin1String("--"))
                             ? args.first() : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_browser CAMINHO [--cache-pages N,M...]"
                               " (ou DORVANE_BENCH_DB)\n";
        return 2;
    }
    try {
        return child ? measure(path) : compare(path, cachePagesOption(args));
    } catch (const fb::Error &error) {
        // In a child this text goes through the forwarded error channel, and the return code 1
        // makes the parent stop too.
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
