/*
 * Repeats the basic work over a network connection, where login and character conversion pass
 * through a server process. The settings come from the environment, and without a server name the
 * whole suite is skipped. The first test creates, uses and drops its own database; the second only
 * tries to log in.
 */
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fb;

/// Talks to the Firebird server that the test command starts on loopback
/// (DORVANE_TEST_SERVER="127.0.0.1/port", DORVANE_TEST_SERVER_PASSWORD).
class TstFbServer : public QObject
{
    Q_OBJECT

private:
    QString m_server;
    QString m_password;
    QTemporaryDir m_dir;

    ConnectParams params(const QString &password) const
    {
        ConnectParams p;
        // Gives "host/port:/dir/srv.fdb"; the server, not this process, opens the path.
        p.database = m_server + QLatin1Char(':') + m_dir.filePath(QStringLiteral("srv.fdb"));
        p.password = password;
        return p;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = qEnvironmentVariable("DORVANE_TEST_SERVER");
        m_password = qEnvironmentVariable("DORVANE_TEST_SERVER_PASSWORD");
        // A skip inside initTestCase skips every test of the class.
        if (m_server.isEmpty())
            QSKIP("no test server: run through scripts/test.sh");
        // The server may run under another account and must create its file here, so others get
        // full access.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther);
    }

    void createsAndReadsThroughTheServer()
    {
        auto db = Attachment::create(params(m_password));
        {
            Transaction tr(*db);
            db->executeImmediate(tr, QStringLiteral("CREATE TABLE T (NOME VARCHAR(20))"));
            tr.commit();
        }
        Transaction tr(*db);
        execute(tr, QStringLiteral("INSERT INTO T VALUES (:NOME)"), {{"NOME", "Balcão"}});
        tr.commitRetaining();
        QCOMPARE(selectValue(tr, QStringLiteral("SELECT NOME FROM T")).toString(),
                 QStringLiteral("Balcão"));
        tr.commit();
        db->dropDatabase();
    }

    void wrongPasswordGivesTheServersText()
    {
        try {
            // The first test has dropped its database by now, so the login must be refused before
            // the file is looked for.
            Attachment::connect(params(m_password + QLatin1String("x")));
            QFAIL("a wrong password was accepted");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QLatin1String("password")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TstFbServer)
#include "tst_fbserver.moc"
