// scripts/install-server.sh against a private root: the files a server gets
// (its network setting, the timer and its service, the timer's login readable
// by root alone, the desks' INI with the password scrambled as they keep it),
// the shop's database owned by the shop's login, and that login accepted by a
// real Firebird server given the security database the script wrote.

#include "ScriptRunner.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/UpgradeSteps.h"

#include "data/ConnectionSettings.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The source directory comes from the build as a string macro and is joined to the literal, so the
// script is found whatever the working directory is.
const QString kScript = QStringLiteral(DORVANE_SOURCE_DIR "/scripts/install-server.sh");
const QString kServerScript = QStringLiteral(DORVANE_SOURCE_DIR "/scripts/firebird-server.sh");
// Holds both kinds of quotes and a dollar sign, which the shell, SQL and configuration files each
// treat in their own way. Finding it intact at the far end shows that every stage quoted it
// properly.
const QString kPassword = QStringLiteral("Loja'2027\"$x");

// The output is all of standard output followed by all of standard error, so the order of lines
// between the two is lost.
struct Run
{
    int exitCode;
    QString out;
};

// Runs the script as a dry run against the given root, with the host name and tool that the later
// checks expect. Extra arguments go at the end.
Run install(const QString &root, const QString &password, const QStringList &more = {})
{
    QProcess script;
    script.start(QStringLiteral("bash"),
                 QStringList{kScript, QStringLiteral("--dry-run"), QStringLiteral("--root"), root,
                             QStringLiteral("--host"), QStringLiteral("servidor-loja"),
                             QStringLiteral("--tool"),
                             QStringLiteral(DORVANE_BINARY_DIR "/dorvane-db")}
                     + more);
    // The password goes in through standard input, not as an argument. Closing the channel
    // afterwards gives any further read an end of input instead of a wait.
    script.write(password.toUtf8() + '\n');
    script.closeWriteChannel();
    script.waitForFinished(120000);
    // A script that crashed gives -1, which matches neither the 0 of a good run nor the 1 of a
    // refusal.
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            QString::fromUtf8(script.readAllStandardOutput() + script.readAllStandardError())};
}

QString read(const QString &path)
{
    // A file that cannot be opened reads as empty, so a check for expected content fails on it
    // without a separate test that it exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int freePort()
{
    // Listening without a port number lets the system choose a free one. The probe closes on
    // return, which frees the port for the server.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

// The tests share the one root installed by initTestCase and run in the order of their
// declaration. They build on the same database: one adds a row through the server, and the last
// installs over it again.
class TstInstallServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void filesOfTheServer();
    void desksReadTheirLogin();
    void databaseOwnedByTheShop();
    void loginAcceptedByTheServer();
    void secondRunKeepsTheDatabase();
    void weakPasswordsRefused_data();
    void weakPasswordsRefused();

private:
    QTemporaryDir m_root;
    Run m_run;
};

void TstInstallServer::initTestCase()
{
    // If this run fails, QTest skips the other tests, so none of them has to check that the
    // installation is there.
    m_run = install(m_root.path(), kPassword);
    QVERIFY2(m_run.exitCode == 0, qPrintable(m_run.out));
}

void TstInstallServer::filesOfTheServer()
{
    const QString root = m_root.path();
    // The line breaks on both sides make this match a whole line with an empty value; a
    // commented-out line or one with an address would not match.
    QVERIFY(read(root + QStringLiteral("/etc/firebird/3.0/firebird.conf"))
                .contains(QStringLiteral("\nRemoteBindAddress =\n")));
    const QString service
        = read(root + QStringLiteral("/etc/systemd/system/velmaro-copia.service"));
    QVERIFY2(service.contains(
                 QStringLiteral("ExecStart=/usr/local/bin/dorvane-db backup "
                                "localhost:/srv/velmaro/dados/velmaro.gdb /var/backups/velmaro")),
             qPrintable(service));
    QVERIFY(service.contains(QStringLiteral("EnvironmentFile=/etc/velmaro/copia.env")));
    QVERIFY(read(root + QStringLiteral("/etc/systemd/system/velmaro-copia.timer"))
                .contains(QStringLiteral("OnCalendar=*-*-* 23:30:00")));
    const QString environment = root + QStringLiteral("/etc/velmaro/copia.env");
    // Qt reports the rights of the user running the test next to those of the owner. The user bits
    // are masked out, and what remains must be reading and writing for the owner and nothing for
    // group or others.
    QCOMPARE(QFile::permissions(environment) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    // The file is compared whole, so an extra line or an altered character in the password fails.
    QCOMPARE(read(environment),
             QStringLiteral("ISC_USER=VELMARO\nISC_PASSWORD=%1\n").arg(kPassword));
    // What changes the system outside the root is only said in a dry run.
    for (const char *said : {"[simulação] apt-get install -y firebird3.0-server",
                             "[simulação] systemctl enable --now velmaro-copia.timer"})
        QVERIFY2(m_run.out.contains(QString::fromUtf8(said)), qPrintable(m_run.out));
    // The output includes standard error, so messages written there are covered too.
    QVERIFY2(!m_run.out.contains(kPassword), "the password was shown");
}

void TstInstallServer::desksReadTheirLogin()
{
    const QString ini = m_root.filePath(QStringLiteral("etc/velmaro/estacao/VELMARO.Ini"));
    QCOMPARE(QFile::permissions(ini) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QVERIFY2(!read(ini).contains(kPassword), "the password is kept in the clear");
    // Reads the INI with the program's own code. This proves that the script scrambles the
    // password in exactly the form that the desks can undo.
    const ConnectionSettings settings = readConnectionSettings(sys::IniFile(ini));
    const fb::ConnectParams params = connectParams(settings, designTimeDatabasePath());
    // The host given to the script as --host comes before the path, and the path is the one on the
    // server, without the test's root.
    QCOMPARE(params.database, QStringLiteral("servidor-loja:/srv/velmaro/dados/velmaro.gdb"));
    QCOMPARE(params.user, QStringLiteral("VELMARO"));
    QCOMPARE(params.password, kPassword);
}

void TstInstallServer::databaseOwnedByTheShop()
{
    const QString path = m_root.filePath(QStringLiteral("srv/velmaro/dados/velmaro.gdb"));
    auto attachment = fb::Attachment::connect(dbscript::localParams(path));
    fb::Transaction transaction(*attachment);
    transaction.start();
    // Firebird pads this name with blanks, hence the TRIM.
    QCOMPARE(
        fb::selectValue(transaction, QStringLiteral("SELECT TRIM(MON$OWNER) FROM MON$DATABASE"))
            .toString(),
        QStringLiteral("VELMARO"));
    // A new installation is already at the latest version, so the first desk to start has nothing
    // to upgrade.
    QCOMPARE(dbupgrade::SchemaUpgrade(*attachment).version(), dbupgrade::latestVersion());
}

void TstInstallServer::loginAcceptedByTheServer()
{
    // A private server of the test's own, given the security database the script wrote.
    QTemporaryDir serverRoot;
    const int port = freePort();
    QProcess prepare;
    prepare.start(QStringLiteral("bash"),
                  {kServerScript, QStringLiteral("prepare"), serverRoot.path(),
                   QString::number(port), QStringLiteral("sem-uso-aqui")});
    QVERIFY(prepare.waitForFinished(60000) && prepare.exitCode() == 0);
    // QFile::copy does not overwrite, so the file made by the prepare step has to go first.
    QFile::remove(serverRoot.filePath(QStringLiteral("security3.fdb")));
    QVERIFY(
        QFile::copy(m_root.filePath(QStringLiteral("var/lib/firebird/3.0/system/security3.fdb")),
                    serverRoot.filePath(QStringLiteral("security3.fdb"))));
    QProcess server;
    server.start(QStringLiteral("bash"), {kServerScript, QStringLiteral("run"), serverRoot.path()});
    QVERIFY(server.waitForStarted());
    // A failed check returns from the test early, and the guard stops the server then too. It is
    // declared after serverRoot and so runs before that folder is deleted. The server gets 10
    // seconds to end by itself before it is killed.
    const auto stop = qScopeGuard([&server] {
        server.terminate();
        if (!server.waitForFinished(10000))
            server.kill();
        server.waitForFinished();
    });
    // A started process is not yet listening. The lambda tries a new connection each time until
    // one succeeds or 20 seconds have passed.
    QTRY_VERIFY_WITH_TIMEOUT(
        [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            return socket.waitForConnected(200);
        }(),
        20000);

    fb::ConnectParams params;
    // The form is host/port:path. The path leads to the database in the installed root, not to the
    // private server's folder.
    params.database = QStringLiteral("127.0.0.1/%1:%2")
                          .arg(port)
                          .arg(m_root.filePath(QStringLiteral("srv/velmaro/dados/velmaro.gdb")));
    params.user = QStringLiteral("VELMARO");
    params.password = kPassword;
    auto attachment = fb::Attachment::connect(params);
    fb::Transaction transaction(*attachment);
    transaction.start();
    // RDB$DATABASE has exactly one row, which makes it a handy source for a single value. The name
    // can come back padded, so it is trimmed.
    QCOMPARE(fb::selectValue(transaction, QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE"))
                 .toString()
                 .trimmed(),
             QStringLiteral("VELMARO"));
    // The owner: every step of an upgrade is its to run, and it sees who is connected.
    QCOMPARE(dbupgrade::SchemaUpgrade(*attachment).lacking(), QStringList());
    // Reading alone would not show that the login may also change the shop's tables.
    fb::execute(transaction, QStringLiteral("INSERT INTO MARCA (DESCRICAO) VALUES ('Teste')"));
    transaction.commit();

    // Only the password differs from the attempt that worked, so the exception shows that the
    // server does check it.
    params.password = QStringLiteral("masterkey");
    QVERIFY_THROWS_EXCEPTION(fb::Error, fb::Attachment::connect(params));
}

void TstInstallServer::secondRunKeepsTheDatabase()
{
    const QString path = m_root.filePath(QStringLiteral("srv/velmaro/dados/velmaro.gdb"));
    {
        // The block closes this connection before the script works on the same file again.
        auto attachment = fb::Attachment::connect(dbscript::localParams(path));
        // A marker row: a second run that created the database anew would lose it.
        dbscript::runScript(
            *attachment,
            QStringLiteral(
                "INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (900, 'Guardada');"));
    }
    const Run again = install(m_root.path(), kPassword);
    QVERIFY2(again.exitCode == 0, qPrintable(again.out));
    // The script itself has to say that it found the database and will update it.
    QVERIFY2(again.out.contains(QStringLiteral("já existe: será atualizado")),
             qPrintable(again.out));
    auto attachment = fb::Attachment::connect(dbscript::localParams(path));
    fb::Transaction transaction(*attachment);
    transaction.start();
    QCOMPARE(
        fb::selectValue(transaction,
                        QStringLiteral("SELECT DESCRICAO FROM CONDICAO WHERE CODCONDICAO = 900"))
            .toString(),
        QStringLiteral("Guardada"));
}

void TstInstallServer::weakPasswordsRefused_data()
{
    // Each row pairs a password with a piece of the message that must explain its refusal, so
    // being refused for another reason fails.
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("said");
    // install still sends a line break, so the script reads an empty line here, not an end of
    // input.
    QTest::newRow("empty") << ""
                           << "Senha Obrigatória";
    QTest::newRow("short") << "abc"
                           << "8 caracteres";
    QTest::newRow("the factory one") << "masterkey"
                                     << "de fábrica";
    // With 13 characters this one is long enough, and so is the next with 11. Only the accent or
    // the blank can be the reason for the refusal.
    QTest::newRow("an accented letter") << "senhaçãolonga"
                                        << "sem acento";
    QTest::newRow("a blank") << "senha longa"
                             << "sem espaços";
}

void TstInstallServer::weakPasswordsRefused()
{
    QFETCH(QString, password);
    QFETCH(QString, said);
    // A root of its own, so that a refused run cannot touch the installation shared by the other
    // tests.
    QTemporaryDir root;
    const Run refused = install(root.path(), password);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.out.contains(said), qPrintable(refused.out));
    // The refusal has to come before any database is made.
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("srv/velmaro/dados/velmaro.gdb"))));
}

QTEST_GUILESS_MAIN(TstInstallServer)
#include "tst_installserver.moc"
