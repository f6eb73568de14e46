#include "support/CrashHarness.h"

#include <QDateTime>
#include <QtTest>

/// A desk killed (SIGKILL) at random moments while it saves and bills orders
/// on an embedded database. DORVANE_CRASH_POINTS sets how many kills (100),
/// DORVANE_CRASH_SEED the moments, DORVANE_CRASH_MAX_DELAY_MS their range.
class TestWorkerKilled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void databaseIsWholeAfterEveryKill();
};

void TestWorkerKilled::databaseIsWholeAfterEveryKill()
{
    const int points = qEnvironmentVariableIntValue("DORVANE_CRASH_POINTS");
    bool seeded = false;
    const quint32 seed = qEnvironmentVariable("DORVANE_CRASH_SEED").toUInt(&seeded);
    const int maxDelay = qEnvironmentVariableIntValue("DORVANE_CRASH_MAX_DELAY_MS");
    CrashHarness harness(CrashHarness::Victim::Worker, maxDelay > 0 ? maxDelay : 400,
                         seeded ? seed : quint32(QDateTime::currentMSecsSinceEpoch()));
    const CrashHarness::Report report = harness.run(points > 0 ? points : 100);
    qInfo("cliente morto: %d pontos em %.1f s (semente %u), %d O.S. gravadas, %d faturadas, "
          "%d achados; avisos do gfix: %s",
          report.points, report.elapsedMs / 1000.0, report.seed, report.saved, report.billed,
          int(report.findings.size()), qPrintable(CrashHarness::describe(report.warnings)));
    QVERIFY2(report.findings.isEmpty(), qPrintable(report.findings.join(QLatin1Char('\n'))));
    // The kills came while work was being done and committed.
    QVERIFY(report.saved > 0);
    QVERIFY(report.billed > 0);
}

QTEST_GUILESS_MAIN(TestWorkerKilled)
#include "tst_workerkilled.moc"
