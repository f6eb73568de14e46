// An upgrade killed with SIGKILL at random moments: each time the next run
// resumes and ends with the same database as an upgrade left alone, object by
// object, with every description's trigrams and nothing more.

#include "support/DescriptionTrigrams.h"
#include "support/SchemaObjects.h"
#include "support/UpgradedDatabase.h"

#include "ScriptRunner.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/UpgradeSteps.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

const QString kTool = QStringLiteral(DORVANE_BINARY_DIR "/dorvane-db");

// Everything a killed and resumed upgrade is compared on with the undisturbed one.
struct Outcome
{
    QMap<QString, QString> objects;
    int version = 0;
    // Starts at -1 so that a value never read cannot pass for the 0 that means in step.
    qint64 trigramsOutOfStep = -1;
    qint64 trigrams = 0;
};

// Opens its own connection and closes it on return, so the file is free again for the next copy or
// upgrade.
Outcome outcomeOf(const QString &path)
{
    auto attachment = fb::Attachment::connect(dbscript::localParams(path));
    fb::Transaction transaction(*attachment);
    transaction.start();
    Outcome outcome;
    outcome.objects = schemaObjects(transaction, upgraded::objectsOfTheSteps());
    outcome.version = dbupgrade::SchemaUpgrade(*attachment).version();
    outcome.trigramsOutOfStep = trigramsOutOfStep(transaction);
    outcome.trigrams
        = fb::selectValue(transaction, QStringLiteral("SELECT COUNT(*) FROM DESCRICAOOSTRIGRAMAS"))
              .toLongLong();
    return outcome;
}

// Returns the tool's exit code, or -1 if it crashed. Used both for the undisturbed run and for the
// one after each kill.
int upgradeToTheEnd(const QString &path)
{
    QProcess tool;
    tool.start(kTool, {QStringLiteral("upgrade"), path});
    tool.waitForFinished(300000);
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

} // namespace

class TstUpgradeKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedUpgradeResumesToTheSameResult();
};

// One undisturbed upgrade gives the expected outcome and the time it takes. Each round then kills
// an upgrade of a new copy within that time, runs it again to the end and compares.
void TstUpgradeKill::killedUpgradeResumesToTheSameResult()
{
    QTemporaryDir dir;
    // Only ever copied after it is filled, so each round starts from the same database.
    const QString original = dir.filePath(QStringLiteral("first-version.fdb"));
    upgraded::createAt(original, upgraded::Origin::FirstVersion);
    {
        // The block closes the connection before the file is copied; a copy of a database still
        // open could miss pages.
        auto attachment = fb::Attachment::connect(dbscript::localParams(original));
        fb::Transaction transaction(*attachment);
        transaction.start();
        fb::execute(
            transaction,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 8000) DO BEGIN "
                "INSERT INTO CLIENTES (CODCLIENTE, NOME) VALUES (:I, 'Cliente ' || :I); "
                "INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:I * 2, "
                "'Troca do conector ' || :I || ' e teste da placa; garantia de ' || MOD(:I, 90)); "
                "I = I + 1; END END"));
        transaction.commit();
    }

    const QString whole = dir.filePath(QStringLiteral("whole.fdb"));
    QVERIFY(QFile::copy(original, whole));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(upgradeToTheEnd(whole), 0);
    // Upper bound of the random delay before a kill, so the kills spread over the whole upgrade.
    const qint64 duration = timer.elapsed();
    const Outcome expected = outcomeOf(whole);
    QCOMPARE(expected.version, dbupgrade::latestVersion());
    QCOMPARE(expected.trigramsOutOfStep, 0);
    // More than six trigrams on average for the 8000 descriptions. It keeps the later comparison
    // of counts from being one of nothing with nothing.
    QVERIFY(expected.trigrams > 50000);

    // An unset, non-numeric or negative setting falls back to 30 rounds.
    const int kills = qEnvironmentVariableIntValue("DORVANE_UPGRADE_KILLS") > 0
                          ? qEnvironmentVariableIntValue("DORVANE_UPGRADE_KILLS")
                          : 30;
    bool seeded = false;
    // The flag decides and not the value, so a seed of 0 is accepted while an unset variable takes
    // the clock.
    quint32 seed = qEnvironmentVariable("DORVANE_UPGRADE_SEED").toUInt(&seeded);
    if (!seeded)
        seed = quint32(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator random(seed);
    // Printed so that a failing run's delays can be drawn again; where the upgrade stands at each
    // kill still depends on the machine.
    qInfo("%d kills within %lld ms, seed %u (DORVANE_UPGRADE_SEED)", kills, duration, seed);
    QSet<int> versionsKilledAt;
    for (int kill = 0; kill < kills; ++kill) {
        const QString path = dir.filePath(QStringLiteral("killed.fdb"));
        // QFile::copy does not overwrite, so the last round's file has to go first.
        QFile::remove(path);
        QVERIFY(QFile::copy(original, path));
        QProcess tool;
        tool.start(kTool, {QStringLiteral("upgrade"), path});
        QVERIFY(tool.waitForStarted());
        // Serves as the random sleep and returns early if the upgrade ends sooner.
        tool.waitForFinished(int(random.bounded(duration)));
        // An upgrade that ended first has no process left: kill(0) would take
        // this whole process group instead.
        const qint64 pid = tool.processId();
        if (tool.state() == QProcess::Running && pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        // Waits until the killed process is gone, so it no longer holds the database.
        tool.waitForFinished();
        {
            // Records where the kill landed, for the summary only. The block closes this
            // connection before the upgrade runs again.
            auto attachment = fb::Attachment::connect(dbscript::localParams(path));
            versionsKilledAt.insert(dbupgrade::SchemaUpgrade(*attachment).version());
        }
        QCOMPARE(upgradeToTheEnd(path), 0);
        const Outcome resumed = outcomeOf(path);
        const QStringList differences = schemaDifferences(expected.objects, resumed.objects);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
        QCOMPARE(resumed.version, expected.version);
        QCOMPARE(resumed.trigramsOutOfStep, 0);
        // Equal totals show that resuming added no rows beyond those of the undisturbed run.
        QCOMPARE(resumed.trigrams, expected.trigrams);
    }
    qInfo("killed at versions %s", qPrintable([&] {
              QStringList list;
              for (int v : std::as_const(versionsKilledAt))
                  list << QString::number(v);
              // A QSet has no order of its own; the sort is by text, which is enough for a log
              // line.
              list.sort();
              return list.join(QLatin1Char(' '));
          }()));
}

QTEST_GUILESS_MAIN(TstUpgradeKill)
#include "tst_upgradekill.moc"
