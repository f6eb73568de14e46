/*
 * Checks how programs are found in the program folder, started with an argument and recognised by
 * window title, and which folders are derived from that folder. Before each test init() points
 * DORVANE_PROGRAM_DIR at a fresh temporary folder, which sys::programFolder() and launch() then go
 * by. Tests put their programs there with writeFile(), and cleanup() restores the variable and
 * removes the folder.
 */
#include "platform/system/Paths.h"
#include "platform/system/ProgramLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Result = sys::ProgramLauncher::Result;

class tst_SystemLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void resolveProgram_data();
    void resolveProgram();
    void startsProgramWithItsArgument();
    void missingProgramIsNotFound();
    void unstartableProgramFails();
    void findWindowId_data();
    void findWindowId();
    void foldersHangOffTheProgramFolder();

private:
    void writeFile(const QString &name, const QByteArray &content, bool executable);

    // Owned here and alive only from init() to cleanup(). One test object serves all tests, so a
    // new folder for each needs a new QTemporaryDir.
    QTemporaryDir *m_dir = nullptr;
    // Null when the variable was unset, which cleanup() tells apart from a variable set to
    // nothing.
    QByteArray m_savedProgramDir;
};

void tst_SystemLauncher::init()
{
    m_dir = new QTemporaryDir;
    m_savedProgramDir = qgetenv("DORVANE_PROGRAM_DIR");
    qputenv("DORVANE_PROGRAM_DIR", m_dir->path().toLocal8Bit());
}

void tst_SystemLauncher::cleanup()
{
    if (m_savedProgramDir.isNull())
        qunsetenv("DORVANE_PROGRAM_DIR");
    else
        qputenv("DORVANE_PROGRAM_DIR", m_savedProgramDir);
    delete m_dir;
    m_dir = nullptr;
}

void tst_SystemLauncher::writeFile(const QString &name, const QByteArray &content,
                                   bool executable)
{
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    // Leaving this right out gives a program that is found but cannot start.
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

void tst_SystemLauncher::resolveProgram_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");
    QTest::newRow("linux name") << QStringList{QStringLiteral("Clientes")}
                                << QStringLiteral("Clientes.exe") << QStringLiteral("Clientes");
    QTest::newRow("only .exe") << QStringList{QStringLiteral("Clientes.exe")}
                               << QStringLiteral("Clientes.exe")
                               << QStringLiteral("Clientes.exe");
    // The name without its suffix is preferred, so Contasreceber wins although the .exe that was
    // asked for exists as well.
    QTest::newRow("both, bare wins")
        << QStringList{QStringLiteral("Contasreceber"), QStringLiteral("Contasreceber.exe")}
        << QStringLiteral("Contasreceber.exe") << QStringLiteral("Contasreceber");
    QTest::newRow("upper-case suffix") << QStringList{QStringLiteral("Clientes")}
                                       << QStringLiteral("Clientes.EXE")
                                       << QStringLiteral("Clientes");
    QTest::newRow("other name") << QStringList{QStringLiteral("Clientes")}
                                << QStringLiteral("Contasreceber.exe") << QString();
    QTest::newRow("nothing") << QStringList{} << QStringLiteral("Clientes.exe") << QString();
}

void tst_SystemLauncher::resolveProgram()
{
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    for (const QString &name : std::as_const(files))
        writeFile(name, "x", true);
    const QString resolved = sys::ProgramLauncher::resolveProgram(m_dir->path(), asked);
    // An empty expectation stands for not found. It is handled apart because filePath() would turn
    // an empty name into the folder's own path.
    QCOMPARE(resolved, expected.isEmpty() ? QString() : m_dir->filePath(expected));
}

void tst_SystemLauncher::startsProgramWithItsArgument()
{
    const QString output = m_dir->filePath(QStringLiteral("argument.txt"));
    // The script writes under a .tmp name and renames at the end, so the waiting test sees the
    // output file only once it is complete. The file is called Clientes while launch() is asked
    // for Clientes.exe.
    writeFile(QStringLiteral("Clientes"),
              "#!/bin/sh\nprintf '%s' \"$1\" > '" + output.toLocal8Bit() + ".tmp'\n"
              "mv '" + output.toLocal8Bit() + ".tmp' '" + output.toLocal8Bit() + "'\n",
              true);

    QCOMPARE(sys::ProgramLauncher::launch(QStringLiteral("Cadastro de Clientes"),
                                          QStringLiteral("Clientes.exe"),
                                          QStringLiteral("417263")),
             Result::Started);
    // Started does not mean that the program has finished, so its output is awaited for up to 10
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), 10000);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The script's printf '%s' adds no line end, so the argument has to match exactly.
    QCOMPARE(file.readAll(), QByteArray("417263"));
}

void tst_SystemLauncher::missingProgramIsNotFound()
{
    QCOMPARE(sys::ProgramLauncher::launch(QStringLiteral("Contas a Receber"),
                                          QStringLiteral("Contasreceber.exe"),
                                          QStringLiteral("1")),
             Result::NotFound);
}

// The file exists, so the result must differ from NotFound. Without any execute right even root
// cannot run it.
void tst_SystemLauncher::unstartableProgramFails()
{
    writeFile(QStringLiteral("Contasreceber"), "#!/bin/sh\n", false);
    QCOMPARE(sys::ProgramLauncher::launch(QStringLiteral("Contas a Receber"),
                                          QStringLiteral("Contasreceber.exe"),
                                          QStringLiteral("1")),
             Result::FailedToStart);
}

void tst_SystemLauncher::findWindowId_data()
{
    // The columns are window id, desktop, host and title. The title has to be taken as it stands:
    // the last line differs from the third only by a second blank inside it.
    const QString listing = QStringLiteral(
        "0x01e00003  0 caixa1 Cadastro de Clientes - Backup\n"
        "0x02200007 -1 N/A Contas a Receber\n"
        "0x02a00004  0 caixa1 Cadastro de Clientes\n"
        "0x03000001  1 caixa1 Cadastro  de Clientes\n");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    // The first line's title begins with the one asked for and comes earlier, so matching by
    // prefix would return 0x01e00003.
    QTest::newRow("exact title, not a longer one")
        << listing << QStringLiteral("Cadastro de Clientes") << QStringLiteral("0x02a00004");
    QTest::newRow("sticky window, no host")
        << listing << QStringLiteral("Contas a Receber") << QStringLiteral("0x02200007");
    QTest::newRow("inner blanks count")
        << listing << QStringLiteral("Cadastro  de Clientes") << QStringLiteral("0x03000001");
    QTest::newRow("prefix only") << listing << QStringLiteral("Cadastro") << QString();
    QTest::newRow("empty listing") << QString() << QStringLiteral("Contas a Receber") << QString();
}

void tst_SystemLauncher::findWindowId()
{
    QFETCH(QString, listing);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(sys::ProgramLauncher::findWindowId(listing, title), expected);
}

void tst_SystemLauncher::foldersHangOffTheProgramFolder()
{
    QCOMPARE(sys::programFolder(), m_dir->path());
    QCOMPARE(sys::configFolder(), m_dir->path() + QStringLiteral("/configuracoes"));
    QCOMPARE(sys::reportsFolder(), m_dir->path() + QStringLiteral("/Relatorios"));
    // With the variable gone the same function falls back to the folder of the running executable,
    // so the variable is read again at each call. cleanup() puts it back.
    qunsetenv("DORVANE_PROGRAM_DIR");
    QCOMPARE(sys::programFolder(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(tst_SystemLauncher)
#include "tst_systemlauncher.moc"
