/*
 * Puts one temporary database through repeated kill points and gathers what each leaves wrong. The
 * constructor seeds the database and, when the server is the victim, prepares and starts a private
 * one. run() then repeats a cycle: start the worker, read its reports, kill it or the server after
 * a random delay, and check the database. The lines the worker printed are the record the queries
 * are compared with, so they are taken in before check() runs. A killed server is also started
 * again first, since the checks connect through the same address().
 */
#include "CrashHarness.h"

#include "HalfWrittenWork.h"
#include "crash/CrashShop.h"

#include "ScriptRunner.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/EngineRoot.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace {

constexpr int kStartMs = 60000;
constexpr int kEndMs = 30000;

// Port 0 lets the system choose. The probe closes on return, which frees the number for the server
// to bind.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free loopback port");
    return probe.serverPort();
}

bool portAnswers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

void runOrThrow(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(kStartMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("%1 %2 failed: %3")
                                     .arg(program, arguments.join(QLatin1Char(' ')),
                                          QString::fromLocal8Bit(process.readAll()))
                                     .toStdString());
}

/// The children go with the harness even when it is killed itself (a test
/// that runs out of time): the kernel kills them when it dies.
void dieWithTheHarness(QProcess &process)
{
    // The modifier runs in the child between fork and exec, so it has to be set before start().
    // Linux ties this signal to the thread that started the child: if that thread ends, the child
    // dies too, even while the harness lives on.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(kEndMs);
}

} // namespace

CrashHarness::CrashHarness(Victim victim, int maxDelayMs, quint32 seed)
    : m_victim(victim)
    , m_maxDelayMs(maxDelayMs)
    , m_random(seed)
    , m_seed(seed)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create the harness's folder");
    m_database = m_dir.filePath(QStringLiteral("crash.fdb"));
    m_password = QStringLiteral("masterkey");
    {
        // The database is made through its plain path before the private server exists, and the
        // attachment is closed so that it does not hold the file when the worker or the server
        // opens it.
        auto db = dbscript::createDatabase(m_database, false);
        dbscript::runScript(*db, QString::fromUtf8(crashshop::kSeed));
        db->disconnect();
    }
    if (m_victim == Victim::Server) {
        m_serverRoot = m_dir.filePath(QStringLiteral("servidor"));
        m_port = freeLoopbackPort();
        // This draw comes from the same generator as the kill delays, so one seed gives each kind
        // of victim its own series of moments. It precedes the prepare step, which receives the
        // password.
        m_password = QString::number(m_random.generate64(), 36);
        runOrThrow(QStringLiteral("bash"),
                   {QStringLiteral(DORVANE_SOURCE_DIR "/scripts/firebird-server.sh"),
                    QStringLiteral("prepare"), m_serverRoot, QString::number(m_port),
                    m_password});
        startServer();
    }
}

// The server must be gone before the members are destroyed, because m_dir then deletes the folder
// that holds its root and the database.
CrashHarness::~CrashHarness()
{
    stopServer();
}

fb::ConnectParams CrashHarness::params() const
{
    fb::ConnectParams params;
    params.database = address();
    params.password = m_password;
    return params;
}

QString CrashHarness::address() const
{
    if (m_victim == Victim::Server)
        return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(m_database);
    return m_database;
}

void CrashHarness::startServer()
{
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    const QString log = m_serverRoot + QStringLiteral("/server.log");
    m_server->setStandardOutputFile(log, QIODevice::Append);
    dieWithTheHarness(*m_server);
    // The script execs the server: the process is the server itself.
    m_server->start(QStringLiteral("bash"),
                    {QStringLiteral(DORVANE_SOURCE_DIR "/scripts/firebird-server.sh"),
                     QStringLiteral("run"), m_serverRoot});
    const QDeadlineTimer deadline(kStartMs);
    // A port that accepts connections is the sign of readiness. The short wait in the loop paces
    // the attempts and lets QProcess notice a server that exited early, which ends the loop
    // without using up the full minute.
    while (!portAnswers(m_port)) {
        if (m_server->state() == QProcess::NotRunning || deadline.hasExpired())
            throw std::runtime_error(QStringLiteral("the harness's server did not start; see %1")
                                         .arg(log)
                                         .toStdString());
        m_server->waitForFinished(100);
    }
}

void CrashHarness::stopServer()
{
    if (m_server)
        endProcess(*m_server);
    m_server.reset();
}

// A finding does not stop the run; a worker that never gets ready does. The points count then
// stays at the last one checked: if the worker fails to start at point 8 of 20, the report says 7.
CrashHarness::Report CrashHarness::run(int points)
{
    Report report;
    report.seed = m_seed;
    QElapsedTimer timer;
    timer.start();
    for (int point = 1; point <= points; ++point) {
        const QString name = QStringLiteral("ponto %1").arg(point);
        QStringList found;
        if (!killWorkerAtRandom(found, name)) {
            report.findings << found;
            break;
        }
        const bool last = point == points;
        for (const QString &finding : check(last))
            found << name + QStringLiteral(": ") + finding;
        report.findings << found;
        report.points = point;
    }
    // The totals belong to the harness and are not reset here, so a second run() on the same
    // object reports both runs together.
    report.saved = int(m_saved.size());
    report.warnings = m_warnings;
    report.billed = int(m_billed.size());
    report.elapsedMs = timer.elapsed();
    return report;
}

QString CrashHarness::describe(const QMap<QString, int> &warnings)
{
    QStringList kinds;
    for (auto it = warnings.cbegin(); it != warnings.cend(); ++it)
        kinds << QStringLiteral("%1 em %2 validações").arg(it.key()).arg(it.value());
    return kinds.isEmpty() ? QStringLiteral("nenhum") : kinds.join(QStringLiteral(", "));
}

bool CrashHarness::killWorkerAtRandom(QStringList &findings, const QString &point)
{
    QProcess worker;
    dieWithTheHarness(worker);
    worker.start(QStringLiteral(DORVANE_CRASHWORK), {address(), m_password});
    QByteArray output;
    const QDeadlineTimer started(kStartMs);
    // The newline is part of the test, so a half-received word does not count as ready. Output
    // read so far is kept, as reports may follow in the same chunk.
    while (!output.contains("pronto\n")) {
        if (worker.state() == QProcess::NotRunning || started.hasExpired()) {
            endProcess(worker);
            findings << QStringLiteral("%1: o trabalhador não começou: %2")
                            .arg(point, QString::fromLocal8Bit(worker.readAllStandardError()));
            return false;
        }
        worker.waitForReadyRead(100);
        output += worker.readAllStandardOutput();
    }
    // The moment of the kill is the experiment: any instant of the work.
    const QDeadlineTimer kill(int(m_random.bounded(quint32(m_maxDelayMs) + 1)));
    while (!kill.hasExpired() && worker.state() == QProcess::Running) {
        worker.waitForReadyRead(int(qMax<qint64>(1, kill.remainingTime())));
        output += worker.readAllStandardOutput();
    }
    if (worker.state() == QProcess::NotRunning)
        findings << QStringLiteral("%1: o trabalhador parou sozinho: %2")
                        .arg(point, QString::fromLocal8Bit(worker.readAllStandardError()));
    // When the worker is the victim the wait below is 0 ms, so a worker still running goes
    // straight to the kill. When the server is, the worker gets 30 seconds to fail by itself and
    // is killed if it is still there.
    if (m_victim == Victim::Server)
        stopServer();
    // Without its server the worker fails and ends by itself; otherwise it is
    // the one killed.
    if (!worker.waitForFinished(m_victim == Victim::Server ? kEndMs : 0))
        endProcess(worker);
    // Read once more after the process has ended: an order reported in its last instant counts as
    // durable and has to be checked too.
    output += worker.readAllStandardOutput();
    takeWorkerLines(output);
    if (m_victim == Victim::Server)
        startServer();
    return true;
}

void CrashHarness::takeWorkerLines(const QByteArray &output)
{
    // Only whole lines: a line cut by the kill was never fully reported.
    const QList<QByteArray> lines = output.split('\n');
    // split() leaves whatever follows the last newline as the final piece, and the loop stops
    // before it. From "gravada 7 3", a newline and "gravada 8", only order 7 with 3 lines is
    // taken.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> words = lines.at(i).split(' ');
        if (words.value(0) == "gravada" && words.size() == 3) {
            m_saved.insert(words.at(1).toInt(), words.at(2).toInt());
            m_uncheckedSaved << words.at(1).toInt();
        } else if (words.value(0) == "faturada" && words.size() == 2) {
            m_billed.insert(words.at(1).toInt());
            m_uncheckedBilled << words.at(1).toInt();
        }
    }
}

QStringList CrashHarness::validate()
{
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"),
                                        QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-password"), m_password, address()});
    // A gfix killed here for taking too long no longer has a normal exit, so it becomes a finding
    // below even without any error text.
    if (!gfix.waitForFinished(kStartMs))
        endProcess(gfix);
    const QString said = QString::fromLocal8Bit(gfix.readAll());
    // What a killed process leaves half done in the page bookkeeping (pages it
    // had allocated and not yet linked in, a pointer page's hint bits written
    // behind its data page, an index page split whose parent entry was not yet
    // written) the engine calls warnings: no row is touched and every search
    // still finds its rows. Anything else it says is an error.
    static const QRegularExpression warningLine(
        QStringLiteral("^Number of (.+ warnings)\\s*:\\s*(\\d+)$"));
    QStringList errors;
    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text == QLatin1String("Summary of validation errors"))
            continue;
        // Counts validations, not single warnings: "Number of database page warnings : 3" adds 1
        // to that kind, and the 3 is not used.
        if (const QRegularExpressionMatch warning = warningLine.match(text); warning.hasMatch())
            ++m_warnings[warning.captured(1)];
        else if (!text.isEmpty())
            errors << text;
    }
    if (gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0 || !errors.isEmpty())
        return {QStringLiteral("gfix -v -full: %1 (saída %2)")
                    .arg(errors.join(QStringLiteral("; ")))
                    .arg(gfix.exitCode())};
    return {};
}

// TRIM removes the blanks that pad system names, since the names are pasted into the look-up
// query. Expression indexes are left out because that query compares a plain column.
QStringList CrashHarness::rowsIndexesMiss(fb::Transaction &transaction)
{
    // Every single-column index of the shop's tables, its table and column.
    fb::Statement indexes(
        transaction,
        QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), "
                       "TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
                       "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                       "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME "
                       "WHERE R.RDB$SYSTEM_FLAG = 0 AND I.RDB$SEGMENT_COUNT = 1 "
                       "AND I.RDB$EXPRESSION_BLR IS NULL"));
    indexes.execute();
    QList<QStringList> found;
    while (indexes.fetch())
        found << QStringList{indexes.value(0).toString(), indexes.value(1).toString(),
                             indexes.value(2).toString()};
    QStringList missed;
    // The PLAN clause forces the inner search through the index under test; without it the
    // optimizer could scan the table and find the row anyway. Nulls are skipped because NULL =
    // NULL is not true in SQL, so each null row would count as lost.
    for (const QStringList &index : std::as_const(found)) {
        // A look-up by value goes down from the index's root: a row it does
        // not reach there is a row the index lost.
        const int rows = fb::selectValue(
            transaction,
            QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE X.%2 IS NOT NULL AND NOT EXISTS "
                           "(SELECT 1 FROM %1 Y WHERE Y.%2 = X.%2 PLAN (Y INDEX (%3)))")
                .arg(index.at(1), index.at(2), index.at(0))).toInt();
        if (rows != 0)
            missed << QStringLiteral("o índice %1 não encontra %2 linhas de %3")
                          .arg(index.at(0)).arg(rows).arg(index.at(1));
    }
    return missed;
}

QStringList CrashHarness::check(bool everything)
{
    // The validation wants the database to itself: before any attachment.
    QStringList found = validate();
    std::unique_ptr<fb::Attachment> db;
    try {
        db = fb::Attachment::connect(params());
    } catch (const fb::Error &error) {
        // Without an attachment the remaining checks cannot run. The lists of unchecked orders
        // stay filled, so the next point takes them up.
        return found << QStringLiteral("o banco não abre: %1").arg(error.message());
    }
    fb::Transaction transaction(*db);
    transaction.start();
    found << halfWrittenWork(transaction) << rowsIndexesMiss(transaction);

    for (int product : crashshop::kProducts) {
        // Adding the outgoing movements back must give the initial stock: starting from 100 with
        // movements of 3 and 2, ESTOQUE has to hold 95. COALESCE turns the null sum of a product
        // without movements into 0.
        const double stock = fb::selectValue(
            transaction,
            QStringLiteral("SELECT E.QTD + COALESCE((SELECT SUM(M.QTD) FROM MOVESTOQUE M "
                           "WHERE M.CODPRODUTO = E.CODPRODUTO AND M.TIPO = '-'), 0) "
                           "FROM ESTOQUE E WHERE E.CODPRODUTO = :P"),
            {{QStringLiteral("P"), product}}).toDouble();
        if (stock != crashshop::kInitialStock)
            found << QStringLiteral("estoque do produto %1 não fecha com os movimentos: %2")
                         .arg(product).arg(stock, 0, 'f', 3);
    }

    // Between points just the new reports are queried; the last point goes over all of them, to
    // catch a later kill that damaged an older order.
    const QList<int> saved = everything ? m_saved.keys() : m_uncheckedSaved;
    for (int order : saved) {
        const int lines = fb::selectValue(
            transaction,
            QStringLiteral("SELECT (SELECT COUNT(*) FROM ITENSOS WHERE CODOS = O.CODOS) + "
                           "(SELECT COUNT(*) FROM MOOS WHERE CODOS = O.CODOS) "
                           "FROM OS O WHERE O.CODOS = :O"),
            {{QStringLiteral("O"), order}}).toInt();
        if (lines != m_saved.value(order))
            found << QStringLiteral("O.S. %1 gravada com %2 linhas tem %3")
                         .arg(order).arg(m_saved.value(order)).arg(lines);
    }
    const QList<int> billed = everything ? m_billed.values() : m_uncheckedBilled;
    for (int order : billed) {
        const int closings = fb::selectValue(
            transaction,
            QStringLiteral("SELECT COUNT(*) FROM OS O JOIN SERVICOS S ON S.CODOS = O.CODOS "
                           "WHERE O.CODOS = :O AND O.FINALIZADA = 'S'"),
            {{QStringLiteral("O"), order}}).toInt();
        // The join gives one row per SERVICOS row of a closed order, so 0 means it is not closed
        // or has no such row, and 2 means it was recorded twice.
        if (closings != 1)
            found << QStringLiteral("O.S. %1 faturada não está faturada").arg(order);
    }
    m_uncheckedSaved.clear();
    m_uncheckedBilled.clear();
    transaction.commit();
    db->disconnect();
    return found;
}
