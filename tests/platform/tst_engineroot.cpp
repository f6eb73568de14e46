/*
 * Checks the embedded Firebird engine in two ways: one database file written in turn by this
 * process and by isql, and the root folder that EngineRoot builds from the system's installation.
 * The root tests use made-up files in a temporary folder, where findSystemRoot() picks the source
 * and write() fills the root with links, a copied module and its own configuration. Calling
 * write() again must repair what has changed since.
 */
#include "support/Isql.h"
#include "support/TestDatabase.h"

#include "platform/fb/EngineRoot.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using fb::EngineRoot;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, so callers can name nested paths. Opening for writing
    // empties an existing file, which lets a test replace a module's content.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison in the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList names(fb::Transaction &transaction)
{
    // Sorting by name keeps the expected lists independent of which process inserted first.
    fb::Statement statement(transaction, QStringLiteral("SELECT NOME FROM QUEM ORDER BY NOME"));
    statement.execute();
    QStringList found;
    while (statement.fetch())
        found << statement.value(0).toString();
    return found;
}

} // namespace

/// The embedded engine shares a database file with other processes, and the
/// root it runs from is found and written as the programs expect.
class TstEngineRoot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoProcessesWriteOneFile();
    void rootMirrorsTheSystemFolder();
    void missingEngineIsNamed();
};

void TstEngineRoot::twoProcessesWriteOneFile()
{
    TestDatabase db;
    db.run(QStringLiteral("CREATE TABLE QUEM (NOME VARCHAR(20));"));
    fb::Transaction &tr = db.transaction();
    fb::execute(tr, QStringLiteral("INSERT INTO QUEM VALUES ('balcão')"));
    // Until this commit isql could not see the row. The attachment stays open, which is the
    // sharing under test.
    tr.commitRetaining();

    // isql writes while this process holds the file, and sees this one's row.
    const QString seen = runIsql(db.path(), QStringLiteral(
        "INSERT INTO QUEM VALUES ('isql'); COMMIT; SELECT NOME FROM QUEM ORDER BY NOME;"));
    // isql pads a column to its width, so trailing blanks are cut from each line before comparing.
    QCOMPARE(seen.split(QLatin1Char('\n'), Qt::SkipEmptyParts).replaceInStrings(
                 QRegularExpression(QStringLiteral("\\s+$")), QString()),
             QStringList({QStringLiteral("balcão"), QStringLiteral("isql")}));

    // And this process, still attached, reads and adds to what isql committed.
    fb::execute(tr, QStringLiteral("INSERT INTO QUEM VALUES ('desk')"));
    tr.commitRetaining();
    QCOMPARE(names(tr), QStringList({QStringLiteral("balcão"), QStringLiteral("desk"),
                                     QStringLiteral("isql")}));
    QCOMPARE(runIsql(db.path(), QStringLiteral("SELECT COUNT(*) FROM QUEM;")).trimmed(),
             QStringLiteral("3"));
}

void TstEngineRoot::rootMirrorsTheSystemFolder()
{
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("system"));
    writeFile(system + QStringLiteral("/plugins/libEngine12.so"), "engine");
    writeFile(system + QStringLiteral("/firebird.msg"), "messages");
    writeFile(system + QStringLiteral("/firebird.conf"), "ServerMode = Super\n");
    writeFile(system + QStringLiteral("/intl/fbintl.conf"), "charsets");
    writeFile(system + QStringLiteral("/intl/libfbintl.so"), "intl v1");
    // The first candidate has no engine and is passed over; the search returns the folder that
    // holds plugins/libEngine12.so.
    QCOMPARE(EngineRoot::findSystemRoot({dir.filePath(QStringLiteral("absent")), system}),
             system);

    const QString root = dir.filePath(QStringLiteral("root"));
    EngineRoot::write(root, system, {QStringLiteral("Classic"), 1234});
    const QByteArray config = readFile(root + QStringLiteral("/firebird.conf"));
    // The line breaks on both sides match a whole line. The system file says Super, so Classic
    // shows that the root has its own configuration and not a link.
    QVERIFY2(config.contains("\nServerMode = Classic\n"), config.constData());
    QVERIFY2(config.contains("\nDefaultDbCachePages = 1234\n"), config.constData());
    QCOMPARE(QFileInfo(root + QStringLiteral("/plugins")).symLinkTarget(),
             system + QStringLiteral("/plugins"));
    QCOMPARE(QFileInfo(root + QStringLiteral("/firebird.msg")).symLinkTarget(),
             system + QStringLiteral("/firebird.msg"));
    const QString intlModule = root + QStringLiteral("/intl/libfbintl.so");
    // The module is a real copy, while fbintl.conf beside it is a link. A copy does not follow the
    // system's file, so write() has to renew it after an upgrade.
    QVERIFY(!QFileInfo(intlModule).isSymLink());
    QCOMPARE(readFile(intlModule), QByteArray("intl v1"));
    QVERIFY(QFileInfo(root + QStringLiteral("/intl/fbintl.conf")).isSymLink());

    // A later start brings a moved link and an upgraded module up to date.
    QFile::remove(root + QStringLiteral("/firebird.msg"));
    // QFile::link() does not replace an existing name, hence the removal before it. The link now
    // points to the wrong target on purpose.
    QVERIFY(QFile::link(system + QStringLiteral("/plugins"),
                        root + QStringLiteral("/firebird.msg")));
    // The new content differs in length as well as in bytes, 15 against 7.
    writeFile(system + QStringLiteral("/intl/libfbintl.so"), "intl v2, larger");
    EngineRoot::write(root, system, EngineRoot::sharedSettings());
    QCOMPARE(QFileInfo(root + QStringLiteral("/firebird.msg")).symLinkTarget(),
             system + QStringLiteral("/firebird.msg"));
    QCOMPARE(readFile(intlModule), QByteArray("intl v2, larger"));
    QVERIFY(readFile(root + QStringLiteral("/firebird.conf"))
                .contains("DefaultDbCachePages = "
                          + QByteArray::number(EngineRoot::kSharedCachePages)));
    // No temporary link or copy is left behind.
    const QRegularExpression temporary(QStringLiteral("^\\.|\\.[0-9]+$"));
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(temporary), QStringList());

    // The program's own root came from the system's folder beside the client library.
    const QString own = EngineRoot::findSystemRoot(EngineRoot::systemCandidates());
    QVERIFY(QFileInfo::exists(own + QStringLiteral("/plugins/libEngine12.so")));
    // The Firebird library takes its root folder from this variable, so it must name the root
    // built for this process.
    QCOMPARE(qEnvironmentVariable("FIREBIRD"), EngineRoot::forProcess().path());
}

void TstEngineRoot::missingEngineIsNamed()
{
    QTemporaryDir dir;
    try {
        EngineRoot::findSystemRoot({dir.path()});
        // Reached only if findSystemRoot() returns instead of throwing.
        QFAIL("a folder without the engine was accepted");
    } catch (const fb::Error &error) {
        QVERIFY2(error.message().startsWith(
                     QStringLiteral("O motor embutido do Firebird 3 não foi encontrado")),
                 qPrintable(error.message()));
        // The message must give the full path that was looked for and the package to install, so
        // that a user can act on it.
        QVERIFY(error.message().contains(dir.path() + QStringLiteral("/plugins/libEngine12.so")));
        QVERIFY(error.message().contains(QStringLiteral("firebird3.0-server-core")));
    }
}

// No window is needed, so the tests run without a display.
QTEST_GUILESS_MAIN(TstEngineRoot)
#include "tst_engineroot.moc"
