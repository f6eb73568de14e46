/*
 * Launches the built program as a child process and checks from outside what it leaves in its INI
 * file and on standard error once a signal has ended it. initTestCase() creates one database, and
 * two of the tests point their INI at it through DIR. Each test makes its own folder, writes an
 * INI there and hands both paths to a ProgramRun, which gathers the start-up log. The tests wait
 * for a stage in that log before they send a signal, because files and exit codes mean something
 * only for a known stage. They compare the files after endWith() has returned true.
 */
#include "support/FileSteps.h"

#include "ScriptRunner.h"

#include "platform/fb/Attachment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

/// The real program, started as a person starts it, in a process of its own
/// on the offscreen platform, and ended with a signal.
class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void iniBytesSurviveTheExit_data();
    void iniBytesSurviveTheExit();
    void signalEndsItWhileTheErrorBoxIsOpen();
    void unwritablePositionGoesToStandardError();

private:
    QTemporaryDir m_dir;
    QString m_databaseDir;
};

namespace {

// logged() searches for this prefix and the stage as one string, so the same words in another
// message do not count as a stage reached.
const QByteArray kStartupLog = "dorvane.startup: ";

/// One run of build/dorvane with its own INI file and program folder.
class ProgramRun
{
public:
    // The child gets a copy of this process's environment with four entries set. The offscreen
    // platform lets it run without a display, the two paths keep it on the test's own files, and
    // the logging rule turns on the info messages that logged() depends on.
    ProgramRun(const QString &iniPath, const QString &programDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VELMARO_INI"), iniPath);
        environment.insert(QStringLiteral("DORVANE_PROGRAM_DIR"), programDir);
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("dorvane.startup.info=true"));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(DORVANE_PROGRAM));
        // Connected before start(), so that output is gathered from the beginning. The lambda
        // keeps the address of this object, so a run has to stay where it was constructed.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { m_stderr += m_process.readAllStandardError(); });
        m_process.start();
    }

    // A failed check leaves the test function early, with the program still running; killing it
    // here keeps it from outliving the test. The wait happens while m_stderr still exists, since
    // the connected lambda may append to it until the process is gone.
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess &process() { return m_process; }
    /// Everything the program wrote to standard error so far.
    QByteArray errors() const { return m_stderr; }
    bool logged(const QByteArray &stage) const { return m_stderr.contains(kStartupLog + stage); }

    /// True when the program's main thread sleeps in the event loop (a modal
    /// box waiting for a person), as far as the system shows it.
    bool waitsInEventLoop() const
    {
        // The kernel names here the function the main thread sleeps in. A name with "poll" in it
        // means the event loop, while "0" names no place. An unreadable file or a "0" counts as
        // waiting, so on such a system the caller has only the log to tell it where the program
        // stands.
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(m_process.processId()));
        if (!wchan.open(QIODevice::ReadOnly))
            return true;
        const QByteArray where = wchan.readAll();
        return where == "0" || where.contains("poll");
    }

    /// Sends the signal and waits for the end; false when the program went on.
    bool endWith(int signalNumber)
    {
        ::kill(pid_t(m_process.processId()), signalNumber);
        if (!m_process.waitForFinished(20000))
            return false;
        // Takes what is still unread after the last readyRead. Reading removes the bytes from the
        // process's buffer, so nothing is added twice.
        m_stderr += m_process.readAllStandardError();
        return true;
    }

private:
    QProcess m_process;
    QByteArray m_stderr;
};

/// True when \a bytes are the pieces with a whole number between each two.
bool matchesWithNumbers(const QByteArray &bytes, const QList<QByteArray> &pieces)
{
    // With the pieces "A=", ";B=" and "", the bytes "A=-5;B=12" match: at goes 0, 2, 4, 7, 9 and
    // ends on the size. "A=-;B=12" fails, because no digit follows the minus sign.
    qsizetype at = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // A piece has matched before at moves past it, so at stays within the bytes and sliced()
        // keeps its precondition.
        if (!QByteArrayView(bytes).sliced(at).startsWith(pieces.at(i)))
            return false;
        at += pieces.at(i).size();
        if (i == pieces.size() - 1)
            break;
        if (at < bytes.size() && bytes.at(at) == '-')
            ++at;
        const qsizetype digits = at;
        while (at < bytes.size() && bytes.at(at) >= '0' && bytes.at(at) <= '9')
            ++at;
        if (at == digits)
            return false;
    }
    // Text after the last piece is a mismatch too. The last piece is followed by no number.
    return at == bytes.size();
}

// Each line, the last one included, closes with the given ending. A caller that joins the result
// with other lines has to chop the last ending first, or an empty line appears.
QByteArray linuxIni(const QString &databaseDir, const QByteArray &ending = "\n")
{
    return "[DADOS]" + ending + "MODO=CLIENTE" + ending + "IP=" + ending + "SENHA=" + ending
           + "TIPOSERVIDOR=L" + ending + "DIR=" + QFile::encodeName(databaseDir) + ending;
}

} // namespace

void TestProgram::initTestCase()
{
    // A database where an INI with TIPOSERVIDOR=L and DIR=m_databaseDir points.
    m_databaseDir = m_dir.filePath(QStringLiteral("loja"));
    const QString dados = m_databaseDir + QStringLiteral("/velmaro/dados");
    QVERIFY(QDir().mkpath(dados));
    // Detached at once, so that this process does not hold the database when the program opens it.
    dbscript::createDatabase(dados + QStringLiteral("/velmaro.gdb"), true)->disconnect();
}

void TestProgram::iniBytesSurviveTheExit_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<int>("mode");
    // The rows cover both line endings and three sets of permission bits, all of which must be the
    // same after the exit.
    QTest::newRow("CRLF, 0644") << QByteArray("\r\n") << 0644;
    QTest::newRow("LF, 0600") << QByteArray("\n") << 0600;
    QTest::newRow("CRLF, 0000") << QByteArray("\r\n") << 0000;
}

void TestProgram::iniBytesSurviveTheExit()
{
    QFETCH(QByteArray, ending);
    QFETCH(int, mode);
    // Root reads and writes whatever the permission bits say, and may give a file to another
    // owner. The row with mode 0000 and the owner change below both depend on that.
    const bool root = ::geteuid() == 0;
    if (mode == 0 && !root)
        QSKIP("a file of mode 0000 is readable by root only");

    // "{}" marks a window place the program writes at exit; it starts as "-",
    // which is no place, so every one of them must be written.
    const QList<QByteArray> lines{
        "; Arquivo da su\xEDte: outros programas tamb\xE9m gravam aqui",
        linuxIni(m_databaseDir, ending).chopped(ending.size()),
        "linha sem igual",
        QByteArray("# coment\xE1rio com \0 nulo", 23),
        "[Clientes]",
        "FPesqClientes=3",
        "TOPO=12",
        "[topo]",
        "fpesqos = {}",
        "FMonitoracao={}",
        "FPesqOs=777",
        "",
        "[MARGEM]",
        "FPesqOs={}",
        "FMonitoracao={}",
        "[Contas a Receber]",
        QByteArray("FContasReceber=1\0\0", 18),
        "[LARGURA]",
        "FPesqOs={}",
        "fmonitoracao={}",
        "[ALTURA]",
        "FPesqOs={}",
        "FMonitoracao={}",
        "; fim, sem quebra de linha"};
    // The layout has eight "{}" and gives nine pieces. Whatever stands outside the marks must come
    // back byte for byte: Latin-1 letters, NUL bytes, the spaces around "=", the spelling of keys,
    // and the second FPesqOs=777 in [topo], which follows the entry that is updated. The two lines
    // with NUL bytes carry an explicit length, since a plain literal would end at the first NUL.
    const QByteArray layout = lines.join(ending);
    const QList<QByteArray> pieces = QByteArray(layout).replace("{}", "\x01").split('\x01');
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/programa")));
    const QString ini = folder + QStringLiteral("/VELMARO.Ini");
    const QByteArray before = QByteArray(layout).replace("{}", "-");
    writeFile(ini, before);
    const QByteArray name = QFile::encodeName(ini);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    // A file that was replaced by a new one would belong to root afterwards, unless its owner was
    // restored; a foreign owner makes that visible in the comparison below.
    if (root)
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    const struct stat statusBefore = fileStatus(ini);

    ProgramRun run(ini, folder + QStringLiteral("/programa"));
    QTRY_VERIFY_WITH_TIMEOUT(run.logged("Em execução"), 30000);
    QVERIFY(run.endWith(SIGTERM));
    // QProcess reports a process killed by an unhandled signal as CrashExit, so NormalExit with
    // code 0 shows that the program caught SIGTERM and left in its own way.
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 0);

    const QByteArray after = fileBytes(ini);
    QVERIFY2(matchesWithNumbers(after, pieces), after.constData());
    QVERIFY(after != before);
    const struct stat statusAfter = fileStatus(ini);
    QCOMPARE(statusAfter.st_mode, statusBefore.st_mode);
    QCOMPARE(statusAfter.st_uid, statusBefore.st_uid);
    QCOMPARE(statusAfter.st_gid, statusBefore.st_gid);
    // The INI is the only file in the folder, so no temporary or backup copy was left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("VELMARO.Ini")});
    QVERIFY2(!run.errors().contains("não foi gravada"), run.errors().constData());
}

void TestProgram::signalEndsItWhileTheErrorBoxIsOpen()
{
    const QString folder = m_dir.filePath(QStringLiteral("sem-banco"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/programa")));
    const QString ini = folder + QStringLiteral("/VELMARO.Ini");
    const QByteArray content = linuxIni(folder + QStringLiteral("/nao-existe"));
    writeFile(ini, content);

    ProgramRun run(ini, folder + QStringLiteral("/programa"));
    QTRY_VERIFY_WITH_TIMEOUT(run.logged("Conectando ao banco de dados..."), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(run.waitsInEventLoop(), 30000);
    // Checked again after the end: the signal must end the program, not just close the box and let
    // the start-up go on to the tables.
    QVERIFY2(!run.logged("Abrindo as tabelas..."), "the error box holds the start-up");

    QVERIFY2(run.endWith(SIGTERM), "the program went on after SIGTERM");
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(!run.logged("Abrindo as tabelas..."), run.errors().constData());
    QVERIFY(!run.logged("Em execução"));
    // No window was shown, so no place was written.
    QCOMPARE(fileBytes(ini), content);
}

void TestProgram::unwritablePositionGoesToStandardError()
{
    const QString folder = m_dir.filePath(QStringLiteral("pasta-some"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/programa")));
    const QString iniFolder = folder + QStringLiteral("/suite");
    QVERIFY(QDir().mkpath(iniFolder));
    const QString ini = iniFolder + QStringLiteral("/VELMARO.Ini");
    writeFile(ini, linuxIni(m_databaseDir));

    ProgramRun run(ini, folder + QStringLiteral("/programa"));
    QTRY_VERIFY_WITH_TIMEOUT(run.logged("Em execução"), 30000);
    // The folder goes only after the start-up is complete, because the program needs its INI to
    // get that far. The program folder lies beside it and stays.
    QVERIFY(QDir(iniFolder).removeRecursively());

    // A box would hold the exit until someone answered it.
    QVERIFY2(run.endWith(SIGINT), "the program did not end");
    QCOMPARE(run.process().exitCode(), 0);
    const QString errors = QString::fromUtf8(run.errors());
    QVERIFY2(errors.contains(QStringLiteral("A posição da janela FPesqOs não foi gravada. A "
                                            "pasta %1 do arquivo de configuração não existe.")
                                 .arg(iniFolder)),
             qPrintable(errors));
    // The failed write must not bring the folder back.
    QVERIFY(!QFileInfo::exists(iniFolder));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
