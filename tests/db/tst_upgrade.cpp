// The upgrade steps on databases as shops have them: the first version's
// schema and the suite's objects alone come out of the upgrade as a database
// made today from db/schema.sql, object by object; a step stopped half way
// resumes; a newer database or one in use is refused and left as it was.

#include "support/DescriptionTrigrams.h"
#include "support/SchemaObjects.h"
#include "support/UpgradedDatabase.h"

#include "ScriptRunner.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/UpgradeSteps.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using upgraded::Origin;
// Lets an Origin travel in a QVariant, which is how the data column of upgradedIsTheSchemaOfToday
// and its QFETCH carry it.
Q_DECLARE_METATYPE(upgraded::Origin)

namespace {

const QString kTool = QStringLiteral(DORVANE_BINARY_DIR "/dorvane-db");

/// Orders with descriptions of every shape, written before the trigrams existed.
const QString kDescriptions = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
    "INSERT INTO OS (CODOS, FINALIZADA) VALUES (:I * 3, 'N'); "
    "INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:I * 3, "
    "IIF(MOD(:I, 7) = 0, NULL, 'SOLUÇÃO: troca da tela nº ' || :I || ' e limpeza')); "
    "I = I + 1; END END");

// The caller owns the connection, and it ends with the returned pointer. The helpers below keep it
// local on purpose: an upgrade is refused while somebody else is attached, so a connection left
// open would make the next tool run fail.
std::unique_ptr<fb::Attachment> open(const QString &path)
{
    return fb::Attachment::connect(dbscript::localParams(path));
}

// Reads only the objects that the upgrade steps are responsible for, keyed by kind and name as in
// "TABLE VERSAODORVANE". Two such maps can be compared as a whole. Nothing is written, so the
// transaction is not committed.
QMap<QString, QString> objectsOf(const QString &path)
{
    auto attachment = open(path);
    fb::Transaction transaction(*attachment);
    transaction.start();
    return schemaObjects(transaction, upgraded::objectsOfTheSteps());
}

// Returns the single value as text on a connection of its own, so it sees only what others have
// committed. Counts are therefore compared with "0" and not 0, and a null comes back as an empty
// string, whose toInt() is 0.
QString run(const QString &path, const QString &sql)
{
    auto attachment = open(path);
    fb::Transaction transaction(*attachment);
    transaction.start();
    const QVariant value = fb::selectValue(transaction, sql);
    transaction.commit();
    return value.toString();
}

void execute(const QString &path, const QString &script)
{
    auto attachment = open(path);
    dbscript::runScript(*attachment, script);
}

// Order codes are three times the counter, so a count of 9000 gives codes 3 to 27000. Each seventh
// order has a NULL description, the first being order 21. The rows are committed before the
// connection closes, so the upgrade that follows finds them.
void describeOrders(const QString &path, int count)
{
    auto attachment = open(path);
    fb::Transaction transaction(*attachment);
    transaction.start();
    fb::execute(transaction, kDescriptions.arg(count));
    transaction.commit();
}

// What one run of the command line tool left behind. The tests below expect 0 for success, 1 for a
// database in use, 3 when the check finds something lacking and 4 for a database newer than the
// program.
struct ToolRun
{
    // Holds -1 when the process crashed, which no expected code equals.
    int exitCode;
    QString out;
    QString err;
};

// Runs the tool to its end and blocks meanwhile. Both streams are decoded as UTF-8 because the
// tests look for accented words in them.
ToolRun tool(const QStringList &args)
{
    QProcess process;
    process.start(kTool, args);
    // Five minutes, given in milliseconds; QProcess would otherwise stop waiting after 30 seconds.
    process.waitForFinished(300000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// The slots share only the temporary directory and the reference map. Each database has a file
// name of its own, so no test depends on what another did to its file.
class TstUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void upgradedIsTheSchemaOfToday_data();
    void upgradedIsTheSchemaOfToday();
    void checkSaysWhatIsMissingAndChangesNothing();
    void everyStepFillsWhatWasThere();
    void stoppedFillResumes();
    void nothingToFillWhereTheTriggerWasAlways();
    void equivalentIndexIsNotMadeTwice();
    void newerDatabaseIsRefusedUntouched();
    void otherConnectionsAreNamed();

private:
    QTemporaryDir m_dir;
    // Objects of a database made from today's schema. It is filled once in initTestCase and only
    // read afterwards.
    QMap<QString, QString> m_fresh;
};

// Qt Test runs this before the other slots, and a failure here skips them, so the comparisons can
// rely on m_fresh being filled.
void TstUpgrade::initTestCase()
{
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.fdb"));
    upgraded::createAt(fresh, Origin::Fresh);
    m_fresh = objectsOf(fresh);
    // Two known objects must be in the reference. Were the reader to return nothing, two empty
    // maps would compare as equal and the schema test would pass without testing.
    QVERIFY(m_fresh.contains(QStringLiteral("TABLE VERSAODORVANE")));
    QVERIFY(m_fresh.contains(QStringLiteral("TRIGGER DESCRICAOOS_TRIGRAMAS")));
}

void TstUpgrade::upgradedIsTheSchemaOfToday_data()
{
    QTest::addColumn<Origin>("origin");
    QTest::newRow("first version") << Origin::FirstVersion;
    QTest::newRow("suite only") << Origin::SuiteOnly;
}

// Runs once for each origin. The schema is compared through the catalogue, and then SchemaUpgrade
// itself is asked, so its own view of the database has to agree with the catalogue.
void TstUpgrade::upgradedIsTheSchemaOfToday()
{
    QFETCH(Origin, origin);
    // The number of the origin goes into the file name and keeps the two rows from sharing a
    // database.
    const QString path = m_dir.filePath(QStringLiteral("%1.fdb").arg(int(origin)));
    upgraded::createAt(path, origin);
    // Proves that the starting point is an old database: without a version table the upgrade has
    // all its steps ahead.
    QCOMPARE(run(path, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                      "WHERE RDB$RELATION_NAME = 'VERSAODORVANE'")),
             QStringLiteral("0"));
    upgraded::upgrade(path);
    const QStringList differences = schemaDifferences(m_fresh, objectsOf(path));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    auto attachment = open(path);
    dbupgrade::SchemaUpgrade upgrade(*attachment);
    QCOMPARE(upgrade.version(), dbupgrade::latestVersion());
    QCOMPARE(upgrade.lacking(), QStringList());
}

void TstUpgrade::checkSaysWhatIsMissingAndChangesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("check.fdb"));
    upgraded::createAt(path, Origin::FirstVersion);
    // Taken before the check, so that anything the check created would show up in the comparison
    // below.
    const QMap<QString, QString> before = objectsOf(path);
    const ToolRun check = tool({QStringLiteral("check"), path});
    QCOMPARE(check.exitCode, 3);
    // One example of each kind of lack: table, index, procedure, trigger and a fill still to be
    // done.
    for (const char *missing :
         {"passo 1 (versao): falta a tabela VERSAODORVANE",
          "falta o índice IX_CLIENTES_INICIALNOME da tabela CLIENTES",
          "falta o procedimento SPPESQDESCRICAOOS", "falta o gatilho DESCRICAOOS_TRIGRAMAS",
          "falta preencher o que deriva da tabela DESCRICAOOS"})
        QVERIFY2(check.out.contains(QString::fromUtf8(missing)), qPrintable(check.out));
    // The check must leave this index out, so a tool that simply listed each index it knows would
    // fail here.
    QVERIFY2(!check.out.contains(QLatin1String("IX_OS_CODCLIENTE")), qPrintable(check.out));
    QCOMPARE(objectsOf(path), before);

    // The same file then goes through the upgrade, which shows that exit code 3 came from what was
    // lacking and that the check returns to 0 once it is there.
    QCOMPARE(tool({QStringLiteral("upgrade"), path}).exitCode, 0);
    const ToolRun after = tool({QStringLiteral("check"), path});
    QCOMPARE(after.exitCode, 0);
    QVERIFY2(after.out.contains(QStringLiteral("Nada falta.")), qPrintable(after.out));
}

// The first version has no trigram trigger, so descriptions written before the upgrade can get
// their trigrams only from the fill.
void TstUpgrade::everyStepFillsWhatWasThere()
{
    const QString path = m_dir.filePath(QStringLiteral("fill.fdb"));
    upgraded::createAt(path, Origin::FirstVersion);
    describeOrders(path, 5000);
    upgraded::upgrade(path);
    auto attachment = open(path);
    fb::Transaction transaction(*attachment);
    transaction.start();
    QCOMPARE(trigramsOutOfStep(transaction), 0);
    // Only counter 4321 produces this text: 5000 orders leave no longer number starting with 4321,
    // and 4321 is not a multiple of 7, so its description is not NULL. Finding it once shows that
    // the search procedure works on filled rows.
    QVERIFY(
        fb::selectValue(transaction,
                        QStringLiteral("SELECT COUNT(*) FROM SPPESQDESCRICAOOS('tela nº 4321')"))
            .toInt()
        == 1);
}

// Stops the upgrade in the middle of the fill, edits descriptions while it stands still, then lets
// a second run finish. The inner block closes the first connection, because the second run needs
// the database to itself.
void TstUpgrade::stoppedFillResumes()
{
    const QString path = m_dir.filePath(QStringLiteral("stopped.fdb"));
    upgraded::createAt(path, Origin::FirstVersion);
    describeOrders(path, 9000);
    int parts = 0;
    {
        auto attachment = open(path);
        dbupgrade::SchemaUpgrade upgrade(*attachment);
        dbupgrade::UpgradeObserver observer;
        // Counts only the messages of the fill; progress of other work must not bring the stop
        // forward.
        observer.progress = [&parts](const QString &text, qint64, qint64) {
            if (text.startsWith(QLatin1String("Preenchendo")))
                ++parts;
        };
        // Asks for the stop once the fourth message of the fill has been seen, far enough in for
        // some position to have been saved.
        observer.stopRequested = [&parts] {
            return parts == 4;
        };
        QCOMPARE(upgrade.run(observer), dbupgrade::SchemaUpgrade::Outcome::Stopped);
        // The fill belongs to step 3, and a step begun but not finished does not count, so the
        // version stays at 2.
        QCOMPARE(upgrade.version(), 2);
    }
    // Read over a new connection, so the position reached is known to be committed and not just
    // held by the stopped run.
    QVERIFY(
        run(path, QStringLiteral("SELECT PREENCHIDOATE FROM VERSAODORVANE WHERE PASSO = 3")).toInt()
        > 0);
    // Written while the upgrade stood still: the trigger keeps these already.
    execute(path,
            QStringLiteral("UPDATE DESCRICAOOS SET DESCRICAO = 'Armário novo' WHERE CODOS = 27000;"
                           "UPDATE DESCRICAOOS SET DESCRICAO = 'Armário velho' WHERE CODOS = 30;"));
    // The two edited orders come from counters 9000 and 10, near both ends of the codes 3 to
    // 27000. The resumed run has to leave their trigrams in step with the new texts.
    upgraded::upgrade(path);
    auto attachment = open(path);
    fb::Transaction transaction(*attachment);
    transaction.start();
    QCOMPARE(trigramsOutOfStep(transaction), 0);
    QCOMPARE(dbupgrade::SchemaUpgrade(*attachment).version(), dbupgrade::latestVersion());
}

void TstUpgrade::nothingToFillWhereTheTriggerWasAlways()
{
    // Every database made from the schema before it had a version table: its
    // trigger kept the trigrams from the first description on.
    const QString path = m_dir.filePath(QStringLiteral("unversioned.fdb"));
    // Descriptions are written with the trigger already in place, and only then is the version
    // table dropped. What remains has correct trigrams but no record of any step.
    upgraded::createAt(path, Origin::Fresh);
    describeOrders(path, 3000);
    execute(path, QStringLiteral("DROP TABLE VERSAODORVANE;"));
    const ToolRun check = tool({QStringLiteral("check"), path});
    // The exit code is not compared, since the version table is indeed lacking; only a demand to
    // fill would be wrong.
    QVERIFY2(!check.out.contains(QStringLiteral("falta preencher")), qPrintable(check.out));
    auto attachment = open(path);
    dbupgrade::SchemaUpgrade upgrade(*attachment);
    bool filled = false;
    dbupgrade::UpgradeObserver observer;
    observer.progress = [&filled](const QString &text, qint64, qint64) {
        // Stays true once set, so a later message of another kind cannot hide a fill.
        filled = filled || text.startsWith(QLatin1String("Preenchendo"));
    };
    QCOMPARE(upgrade.run(observer), dbupgrade::SchemaUpgrade::Outcome::Finished);
    QVERIFY(!filled);
    QCOMPARE(upgrade.version(), dbupgrade::latestVersion());
    fb::Transaction transaction(*attachment);
    transaction.start();
    QCOMPARE(trigramsOutOfStep(transaction), 0);
}

// The indexes made here have other names than the upgrade's own, and one is a computed expression,
// so they can be recognised only by what they index.
void TstUpgrade::equivalentIndexIsNotMadeTwice()
{
    const QString path = m_dir.filePath(QStringLiteral("equivalent.fdb"));
    upgraded::createAt(path, Origin::SuiteOnly);
    execute(
        path,
        QStringLiteral(
            "CREATE INDEX CLIENTES_IDX_NOME ON CLIENTES (NOME);"
            "CREATE INDEX CLIENTES_IDX_INICIAL ON CLIENTES COMPUTED BY (upper(left(NOME,1))||NOME);"
            "CREATE DESCENDING INDEX OS_IDX_DATA ON OS (DATAABERTURA);"));
    upgraded::upgrade(path);
    const QMap<QString, QString> objects = objectsOf(path);
    QVERIFY(!objects.contains(QStringLiteral("INDEX IX_CLIENTES_NOME")));
    QVERIFY(!objects.contains(QStringLiteral("INDEX IX_CLIENTES_INICIALNOME")));
    // Descending does not serve an ascending search.
    QVERIFY(objects.contains(QStringLiteral("INDEX IX_OS_DATAABERTURA")));
}

void TstUpgrade::newerDatabaseIsRefusedUntouched()
{
    const QString path = m_dir.filePath(QStringLiteral("newer.fdb"));
    upgraded::createAt(path, Origin::Fresh);
    // One past the last step this program knows, whatever that number is at the time.
    const int newer = dbupgrade::latestVersion() + 1;
    // A later program's step: its row, and one of today's objects gone, which
    // an upgrade would make again.
    execute(path, QStringLiteral("INSERT INTO VERSAODORVANE (PASSO, NOME, FIM) "
                                 "VALUES (%1, 'futuro', CURRENT_TIMESTAMP);"
                                 "DROP INDEX IX_OS_CODDEFEITO;")
                      .arg(newer));
    // Taken after the index was dropped. If a refused upgrade still repaired the schema,
    // IX_OS_CODDEFEITO would reappear and the final comparison would fail.
    const QMap<QString, QString> before = objectsOf(path);
    for (const QString &command : {QStringLiteral("upgrade"), QStringLiteral("check")}) {
        const ToolRun refused = tool({command, path});
        QCOMPARE(refused.exitCode, 4);
        // Both streams are joined, so the test does not fix which of them carries the message.
        QVERIFY2((refused.out + refused.err)
                     .contains(QStringLiteral("está na versão %1, mais nova").arg(newer)),
                 qPrintable(refused.out + refused.err));
    }
    auto attachment = open(path);
    // The refusal must come from the class itself too, not only from the tool around it.
    QVERIFY_THROWS_EXCEPTION(fb::Error, dbupgrade::SchemaUpgrade(*attachment).run());
    attachment.reset();
    QCOMPARE(objectsOf(path), before);
}

// A second user stays connected while the tool tries to upgrade. The user name differs from the
// default one so that the message can be seen to name that connection.
void TstUpgrade::otherConnectionsAreNamed()
{
    const QString path = m_dir.filePath(QStringLiteral("busy.fdb"));
    upgraded::createAt(path, Origin::FirstVersion);
    fb::ConnectParams other = dbscript::localParams(path);
    other.user = QStringLiteral("BALCAO");
    auto desk = fb::Attachment::connect(other);
    const ToolRun refused = tool({QStringLiteral("upgrade"), path});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("este computador, usuário BALCAO")),
             qPrintable(refused.err));
    // The desk has to leave before the last run, which expects to succeed.
    desk.reset();
    // No version table means the refusal came before the first step had committed anything.
    QCOMPARE(run(path, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                      "WHERE RDB$RELATION_NAME = 'VERSAODORVANE'")),
             QStringLiteral("0"));
    QCOMPARE(tool({QStringLiteral("upgrade"), path}).exitCode, 0);
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TstUpgrade)
#include "tst_upgrade.moc"
