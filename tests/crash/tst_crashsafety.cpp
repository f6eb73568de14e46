#include "support/CrashHarness.h"

#include <QDateTime>
#include <QtTest>

/// A desk saving and billing orders is killed with SIGKILL at random moments,
/// on an embedded database, or the Firebird server under it is. The number of
/// kills comes from DORVANE_CRASH_POINTS (100) and DORVANE_CRASH_SERVER_POINTS
/// (50), the moments from DORVANE_CRASH_SEED, their range from
/// DORVANE_CRASH_MAX_DELAY_MS (400).
class TestCrashSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void databaseIsWholeAfterEveryKill_data();
    void databaseIsWholeAfterEveryKill();
};

void TestCrashSafety::databaseIsWholeAfterEveryKill_data()
{
    QTest::addColumn<CrashHarness::Victim>("victim");
    QTest::addColumn<QString>("pointsVariable");
    QTest::addColumn<int>("defaultPoints");
    QTest::newRow("cliente morto") << CrashHarness::Victim::Worker
                                   << QStringLiteral("DORVANE_CRASH_POINTS") << 100;
    QTest::newRow("servidor morto") << CrashHarness::Victim::Server
                                    << QStringLiteral("DORVANE_CRASH_SERVER_POINTS") << 50;
}

void TestCrashSafety::databaseIsWholeAfterEveryKill()
{
    QFETCH(CrashHarness::Victim, victim);
    QFETCH(QString, pointsVariable);
    QFETCH(int, defaultPoints);
    const int points = qEnvironmentVariableIntValue(qPrintable(pointsVariable));
    bool seeded = false;
    const quint32 seed = qEnvironmentVariable("DORVANE_CRASH_SEED").toUInt(&seeded);
    const int maxDelay = qEnvironmentVariableIntValue("DORVANE_CRASH_MAX_DELAY_MS");
    CrashHarness harness(victim, maxDelay > 0 ? maxDelay : 400,
                         seeded ? seed : quint32(QDateTime::currentMSecsSinceEpoch()));
    const CrashHarness::Report report = harness.run(points > 0 ? points : defaultPoints);
    qInfo("%s: %d pontos em %.1f s (semente %u), %d O.S. gravadas, %d faturadas, %d achados; "
          "avisos do gfix: %s",
          QTest::currentDataTag(), report.points, report.elapsedMs / 1000.0, report.seed,
          report.saved, report.billed, int(report.findings.size()),
          qPrintable(CrashHarness::describe(report.warnings)));
    QVERIFY2(report.findings.isEmpty(), qPrintable(report.findings.join(QLatin1Char('\n'))));
    // The kills came while work was being done and committed.
    QVERIFY(report.saved > 0);
    QVERIFY(report.billed > 0);
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
