#include "support/Isql.h"

#include "ScriptRunner.h"

#include "platform/fb/Attachment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

/// The real program on the demo shop, as scripts/run.sh starts it, while
/// another process of the suite (isql-fb here) opens the same file.
class TstSharedAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isqlReadsWhileTheProgramRuns();
};

namespace {

/// Whether the process \a pid has the file open, as the embedded engine does
/// while attached. (The engine's MON$ATTACHMENTS misses other processes' attachments
/// when processes come and go around it, so it cannot tell.)
bool holdsFile(qint64 pid, const QString &path)
{
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    const QStringList descriptors = QDir(folder).entryList(QDir::System | QDir::Files);
    for (const QString &descriptor : descriptors) {
        if (QFileInfo(folder + QLatin1Char('/') + descriptor).symLinkTarget() == path)
            return true;
    }
    return false;
}

} // namespace

void TstSharedAccess::isqlReadsWhileTheProgramRuns()
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("velmaro/dados/velmaro.gdb"));
    QVERIFY(QDir().mkpath(QFileInfo(database).path()));
    dbscript::createDatabase(database, true)->disconnect();
    const QString ini = dir.filePath(QStringLiteral("VELMARO.Ini"));
    {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[DADOS]\nMODO=CLIENTE\nIP=\nUNIDADE=\nSENHA=\nTIPOSERVIDOR=L\nDIR="
                   + QFile::encodeName(dir.path()) + '\n');
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program must bring its own engine root, not inherit this process's.
    environment.remove(QStringLiteral("FIREBIRD"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELMARO_INI"), ini);
    environment.insert(QStringLiteral("DORVANE_PROGRAM_DIR"), dir.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(DORVANE_BINARY_DIR "/dorvane"));
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    const QString file = QFileInfo(database).canonicalFilePath();
    QTRY_VERIFY_WITH_TIMEOUT(holdsFile(program.processId(), file), 60000);
    QCOMPARE(runIsql(database, QStringLiteral(
                 "SELECT COUNT(*) FROM CLIENTES WHERE NOME IS NOT NULL;")).trimmed().toInt(), 8);

    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY2(program.waitForFinished(30000), "the program did not end at SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstSharedAccess)
#include "tst_sharedaccess.moc"
