/*
 * Runs the built database tool as a child process against a target in a fresh temporary folder and
 * judges it from outside, by exit code, error output and what the folder holds afterwards. The
 * interrupted builds wait for a partial file, and for some rows a progress mark as well, before
 * the signal is sent. Row data comes from the _data slots, which Qt Test runs ahead of the test of
 * the same name.
 */
#include "support/Isql.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

/// The dorvane-db command as a person runs it: a database appears whole or
/// not at all, and a file already there is never touched.
class TstDbTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interruptedBuildLeavesNoFile_data();
    void interruptedBuildLeavesNoFile();
    void badBulkSizesAreRefused_data();
    void badBulkSizesAreRefused();
    void existingTargetIsRefusedAndKept();
};

namespace {

const QString kTool = QStringLiteral(DORVANE_BINARY_DIR "/dorvane-db");

// Hidden entries are listed too, so a leftover whose name starts with a dot would not go
// unnoticed. Names come back without their folder.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

void TstDbTool::interruptedBuildLeavesNoFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("runningWhen"); ///< output that shows the build under way
    QTest::addColumn<int>("signal");

    const QStringList demo{QStringLiteral("--demo")};
    const QStringList bulk{QStringLiteral("--orders"), QStringLiteral("100000")};
    // An empty mark: as soon as the temporary file exists, in the schema's statements.
    QTest::newRow("create, SIGINT") << demo << QString() << SIGINT;
    QTest::newRow("create, SIGTERM") << demo << QString() << SIGTERM;
    QTest::newRow("bulk orders, SIGINT") << bulk << QStringLiteral("ordens:") << SIGINT;
    QTest::newRow("bulk orders, SIGTERM") << bulk << QStringLiteral("ordens:") << SIGTERM;
    // The mark is matched as a substring, so a count of 20000 and one of 200000 both satisfy it.
    QTest::newRow("bulk customers, SIGTERM")
        << bulk + QStringList{QStringLiteral("--customers"), QStringLiteral("200000")}
        << QStringLiteral("clientes: 20000") << SIGTERM;
}

void TstDbTool::interruptedBuildLeavesNoFile()
{
    QFETCH(QStringList, options);
    QFETCH(QString, runningWhen);
    QFETCH(int, signal);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("velmaro.gdb"));
    // The demo option belongs to create; the size options go to bulk.
    const QString command = options.first() == QLatin1String("--demo") ? QStringLiteral("create")
                                                                        : QStringLiteral("bulk");
    QProcess tool;
    tool.start(kTool, QStringList{command, target} + options);
    QVERIFY2(tool.waitForStarted(), qPrintable(tool.errorString()));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT(!filesIn(dir.path()).isEmpty(), 30000);
    // Reading drains the pipe, so the pieces are gathered in output; a mark split over two reads
    // is still found when the condition is tried again.
    if (!runningWhen.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT((output += tool.readAllStandardOutput())
                                     .contains(runningWhen.toUtf8()), 120000);
    // Exactly one partial file has to exist now; otherwise the signal would not be hitting a build
    // in progress.
    QCOMPARE(filesIn(dir.path()).filter(QStringLiteral(".parcial-")).size(), 1);
    ::kill(pid_t(tool.processId()), signal);

    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::CrashExit); // ended by the signal
    // On Unix QProcess reports the signal's number here after a crash exit: 2 for SIGINT, 15 for
    // SIGTERM.
    QCOMPARE(tool.exitCode(), signal);
    QVERIFY2(tool.readAllStandardError().contains("Interrompido: nenhum arquivo foi criado"),
             "the tool did not say it was interrupted");
    QCOMPARE(filesIn(dir.path()), QStringList());

    // Nothing is in the way of the next run.
    QProcess rerun;
    // Without the demo option the order table has to exist and be empty.
    rerun.start(kTool, {QStringLiteral("create"), target});
    QVERIFY(rerun.waitForFinished(60000));
    QCOMPARE(rerun.exitCode(), 0);
    QCOMPARE(filesIn(dir.path()), QStringList({QStringLiteral("velmaro.gdb")}));
    QCOMPARE(runIsql(target, QStringLiteral("SELECT COUNT(*) FROM OS;")).trimmed(),
             QStringLiteral("0"));
    // Built without waiting for the disk, finished writing through to it.
    QCOMPARE(runIsql(target, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE;"))
                 .trimmed(),
             QStringLiteral("1"));
}

void TstDbTool::badBulkSizesAreRefused_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("no orders") << "--customers 10";
    QTest::newRow("zero orders") << "--orders 0";
    QTest::newRow("not a number") << "--orders dez";
    // 3000000000 is above 2147483647, the largest signed 32-bit integer.
    QTest::newRow("beyond a key") << "--orders 3000000000";
    QTest::newRow("twice") << "--orders 10 --orders 20";
    QTest::newRow("size missing") << "--orders 10 --products";
    QTest::newRow("unknown option") << "--orders 10 --lojas 2";
}

void TstDbTool::badBulkSizesAreRefused()
{
    QFETCH(QString, options);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("velmaro.gdb"));
    QProcess tool;
    tool.start(kTool, QStringList{QStringLiteral("bulk"), target}
                          + options.split(QLatin1Char(' ')));
    QVERIFY(tool.waitForFinished(60000));
    // A usage error ends with 2, apart from the 1 given for an existing target; the empty folder
    // shows that no file is left behind.
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardError().contains("--customers N"));
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TstDbTool::existingTargetIsRefusedAndKept()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("velmaro.gdb"));
    QFile existing(target);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("not a database, but somebody's file");
    // Closing flushes the text before the tool looks at the file, and lets the same object be
    // opened again below.
    existing.close();

    for (const QStringList &args : {QStringList{QStringLiteral("create"), target},
                                    QStringList{QStringLiteral("bulk"), target,
                                                QStringLiteral("--orders"),
                                                QStringLiteral("10")}}) {
        QProcess tool;
        tool.start(kTool, args);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 1);
        // The whole error output is compared, so an extra line from the tool would fail the test.
        QCOMPARE(QString::fromUtf8(tool.readAllStandardError()).trimmed(),
                 QStringLiteral("O arquivo já existe: ") + target);
    }
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("not a database, but somebody's file"));
    // One name in the listing also rules out a partial file left beside the target.
    QCOMPARE(filesIn(dir.path()), QStringList({QStringLiteral("velmaro.gdb")}));
}

QTEST_GUILESS_MAIN(TstDbTool)
#include "tst_dbtool.moc"
