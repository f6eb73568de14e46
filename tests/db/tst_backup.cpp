// Backups as a shop relies on them: made while desks write, verified by a
// restore whose rows match what gbak read, rotated by day, week and month,
// restored beside the live file and swapped only when nobody is connected;
// a damaged backup is found by the verification and never counted.

#include "crash/CrashShop.h"
#include "support/TestDatabase.h"

#include "ScriptRunner.h"
#include "backup/BackupLedger.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using dbbackup::Rotation;
// Lets a Rotation travel through the test table's QVariant columns. The macro has to stand outside
// any namespace and before the first addColumn<Rotation>.
Q_DECLARE_METATYPE(dbbackup::Rotation)

namespace {

// Lists hidden entries and folders too, so a working file left behind cannot escape the checks for
// an empty folder. Gives bare names, sorted.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The ISO form, such as 2027-01-04, sorts as text in the order of the dates; rotationKeeps relies
// on this.
QString day(const QDateTime &moment)
{
    return moment.date().toString(Qt::ISODate);
}

/// One backup every evening from \a from to \a to, and a second one on \a to.
QList<QDateTime> everyEvening(const QDate &from, const QDate &to)
{
    // The list runs from oldest to newest except for its end: the 09:30 backup of the last day
    // follows the one of 22:00. From 1 to 10 December gives 11 entries. rotationKeeps takes the
    // day of last() and looks for that morning backup.
    QList<QDateTime> backups;
    for (QDate d = from; d <= to; d = d.addDays(1))
        backups << QDateTime(d, QTime(22, 0));
    backups << QDateTime(to, QTime(9, 30));
    return backups;
}

} // namespace

class TstBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotationKeeps_data();
    void rotationKeeps();
    void backupIsVerifiedRestoredAndSwapped();
    void damagedBackupIsFound_data();
    void damagedBackupIsFound();
    void failedBackupLeavesNothing();
    void twoBackupsInOneSecond();
    void backupWhileTwoProgramsWrite();
};

// Each row gives the backups, the day taken as today, the rotation and the days that must remain.
// A backup stays if any one of the three rules wants it, so a day may serve several rules and is
// still listed once.
void TstBackup::rotationKeeps_data()
{
    QTest::addColumn<QList<QDateTime>>("backups");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Rotation>("rotation");
    QTest::addColumn<QStringList>("kept");

    // On a Monday the current week has a single day. The seven days reach back to 2026-12-29 and
    // the twelve months to February 2026.
    const QDate monday(2027, 1, 4);
    // Daily: the last 7 days; weekly: the newest of each of the last 5 weeks,
    // Monday to Sunday; monthly: the newest of each of the last 12 months.
    QTest::newRow("a year of evenings, 7/5/12")
        << everyEvening(QDate(2025, 11, 20), monday) << monday << Rotation{7, 5, 12}
        << QStringList{"2027-01-04", "2027-01-03", "2027-01-02", "2027-01-01", "2026-12-31",
                       "2026-12-30", "2026-12-29", "2026-12-27", "2026-12-20", "2026-12-13",
                       "2026-11-30", "2026-10-31", "2026-09-30", "2026-08-31", "2026-07-31",
                       "2026-06-30", "2026-05-31", "2026-04-30", "2026-03-31", "2026-02-28"};
    // Daily keeps 3, 2 and 1 January; weekly adds 27 December, the Sunday of the week before;
    // monthly adds 31 December. 3 January is at once the newest of its day, week and month.
    QTest::newRow("a sunday, 3/2/2")
        << everyEvening(QDate(2026, 11, 1), QDate(2027, 1, 3)) << QDate(2027, 1, 3)
        << Rotation{3, 2, 2}
        << QStringList{"2027-01-03", "2027-01-02", "2027-01-01", "2026-12-27", "2026-12-31"};
    // Periods without a backup are not made up for by older ones. 20 December beats the 19th in
    // the same week and month, 5 October stays as the newest of its month, and June 2025 lies
    // beyond the twelve months.
    QTest::newRow("gaps: the newest of each period that has one")
        << QList<QDateTime>{QDateTime(QDate(2027, 1, 2), QTime(8, 0)),
                            QDateTime(QDate(2026, 12, 20), QTime(8, 0)),
                            QDateTime(QDate(2026, 12, 19), QTime(8, 0)),
                            QDateTime(QDate(2026, 10, 5), QTime(8, 0)),
                            QDateTime(QDate(2025, 6, 1), QTime(8, 0))}
        << monday << Rotation{7, 5, 12} << QStringList{"2027-01-02", "2026-12-20", "2026-10-05"};
    // Even with all three numbers at zero the newest backup stays, so a rotation cannot empty the
    // list.
    QTest::newRow("nothing kept but the newest")
        << everyEvening(QDate(2026, 12, 1), QDate(2026, 12, 10)) << monday << Rotation{0, 0, 0}
        << QStringList{"2026-12-10"};
    // Both March backups lie after today and stay although only one day is asked for; the one of
    // January 2026 is old by any rule and goes.
    QTest::newRow("a clock set back keeps what lies ahead")
        << QList<QDateTime>{QDateTime(QDate(2027, 3, 1), QTime(8, 0)),
                            QDateTime(QDate(2027, 3, 2), QTime(8, 0)),
                            QDateTime(QDate(2026, 1, 1), QTime(8, 0))}
        << monday << Rotation{1, 0, 0} << QStringList{"2027-03-02", "2027-03-01"};
}

void TstBackup::rotationKeeps()
{
    QFETCH(QList<QDateTime>, backups);
    QFETCH(QDate, today);
    QFETCH(Rotation, rotation);
    QFETCH(QStringList, kept);
    QStringList found;
    // The order of the result counts: keptBackups must give the newest first.
    for (const QDateTime &moment : dbbackup::keptBackups(backups, today, rotation))
        found << day(moment);
    // One per day in these tables: the day names the backup.
    QCOMPARE(found, [&] {
        // The tables list the days rule by rule, so they are sorted here from newest to oldest
        // before the comparison.
        QStringList sorted = kept;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        return sorted;
    }());
    // The second backup of the last day is not kept beside the evening's.
    QVERIFY(!dbbackup::keptBackups(backups, today, rotation)
                 .contains(QDateTime(backups.last().date(), QTime(9, 30)))
            || kept.size() < 2);
}

void TstBackup::backupIsVerifiedRestoredAndSwapped()
{
    TestDatabase db(TestDatabase::Content::Demo);
    QTemporaryDir folder;
    const dbbackup::BackupRecord record
        = dbbackup::backupDatabase(db.connectParams(), folder.path(), {});
    // The name is made of the database's name, eight digits, six digits and the ending, as in
    // test-20270104-220000.fbk.zst.
    QVERIFY2(QRegularExpression(QStringLiteral("^test-\\d{8}-\\d{6}\\.fbk\\.zst$"))
                 .match(QFileInfo(record.file).fileName())
                 .hasMatch(),
             qPrintable(record.file));
    QCOMPARE(filesIn(folder.path()).size(), 2); // the backup and its manifest, nothing else
    // The file holds the shop's data, so neither the group nor other users may read it; masking
    // the two bits must leave nothing.
    QCOMPARE(QFile::permissions(record.file) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QCOMPARE(
        record.counts.value(QStringLiteral("OS")),
        fb::selectValue(db.transaction(), QStringLiteral("SELECT COUNT(*) FROM OS")).toLongLong());
    // Makes sure the counts are of a filled shop; comparisons between empty tables would prove
    // little.
    QVERIFY(record.counts.value(QStringLiteral("CLIENTES")) > 0);
    // The manifest is found from the path of the backup and must give back the same counts for
    // every table.
    QCOMPARE(dbbackup::readManifest(record.file)->counts, record.counts);
    QVERIFY(dbbackup::recordBackup(db.attachment(), record, QStringLiteral("BALCAO-1")));
    db.transaction().commitRetaining();
    QCOMPARE(dbbackup::lastVerifiedBackup(db.transaction()), record.moment);

    // Into a new file, then over a live one: beside it, verified, swapped.
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("velmaro.gdb"));
    // Takes the place of the question who is connected. An empty list lets the restore go ahead.
    const auto nobody = [] {
        return QStringList();
    };
    // No file exists at this path yet, so this is a plain restore without a swap.
    QCOMPARE(dbbackup::restoreDatabase(record.file, path, nobody).counts, record.counts);
    fb::ConnectParams restored = db.connectParams();
    restored.database = path;
    {
        // Makes the live file differ from the backup, so that later the two can be told apart by
        // MARCA. The block closes the connection before the restore asks who is connected.
        auto attachment = fb::Attachment::connect(restored);
        fb::Transaction transaction(*attachment);
        transaction.start();
        fb::execute(transaction, QStringLiteral("DELETE FROM MARCA"));
        transaction.commit();
    }
    const auto connected = [&path] {
        return dbbackup::connectionsTo(path);
    };
    {
        // Holds a real connection open under another user for the length of the block. The restore
        // must refuse and name that user, so that the shop knows which desk to close.
        fb::ConnectParams desk = restored;
        desk.user = QStringLiteral("JULIANA");
        auto open = fb::Attachment::connect(desk);
        try {
            dbbackup::restoreDatabase(record.file, path, connected);
            QFAIL("restored over a database in use");
        } catch (const fb::Error &error) {
            QVERIFY2(error.message().contains(QStringLiteral("usuário JULIANA")),
                     qPrintable(error.message()));
        }
    }
    // After the refusal only the live file is there; the copy restored beside it must not remain.
    QCOMPARE(filesIn(target.path()), QStringList{QStringLiteral("velmaro.gdb")});
    // The same call as before, now with the desk disconnected by the end of the block.
    const dbbackup::RestoreResult result = dbbackup::restoreDatabase(record.file, path, connected);
    QVERIFY(QFile::exists(result.previousFile));
    // The live path holds the backup's rows again, MARCA included. The previous file, read next,
    // still has MARCA empty, which shows that it is the old database set aside and not a copy of
    // the new one.
    QCOMPARE(dbbackup::countRows(restored), record.counts);
    restored.database = result.previousFile;
    QCOMPARE(dbbackup::countRows(restored).value(QStringLiteral("MARCA")), 0);
}

void TstBackup::damagedBackupIsFound_data()
{
    // The word picks the branch in damagedBackupIsFound; any word other than flip, truncate and
    // count falls to the text case.
    QTest::addColumn<QString>("damage");
    QTest::newRow("bytes changed in the middle") << "flip";
    QTest::newRow("cut short") << "truncate";
    QTest::newRow("a count that does not match") << "count";
    QTest::newRow("not a backup at all") << "text";
}

void TstBackup::damagedBackupIsFound()
{
    QFETCH(QString, damage);
    TestDatabase db(TestDatabase::Content::Demo);
    QTemporaryDir folder;
    const dbbackup::BackupRecord record
        = dbbackup::backupDatabase(db.connectParams(), folder.path(), {});
    QFile file(record.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    // A copy of the true counts, which only the "count" case changes; the other cases damage the
    // file.
    dbbackup::TableCounts expected = record.counts;
    if (damage == QLatin1String("flip")) {
        // Inverting the bits changes each of the 16 bytes for certain, where a fixed pattern might
        // match what is already there.
        file.seek(size / 2);
        QByteArray bytes = file.read(16);
        for (char &c : bytes)
            c = char(~c);
        // Reading moved the position on by 16 bytes, so it is set back to overwrite the same
        // place.
        file.seek(size / 2);
        file.write(bytes);
    } else if (damage == QLatin1String("truncate")) {
        file.resize(size * 2 / 3);
    } else if (damage == QLatin1String("count")) {
        // The file stays whole and restores without trouble; only the comparison of rows can
        // notice the one order too many.
        expected[QStringLiteral("OS")] += 1;
    } else {
        file.resize(0);
        file.write("isto não é uma cópia de segurança\n");
    }
    // Closing writes out what is still buffered, so the verification reads the damaged bytes.
    file.close();
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("verificacao.fdb"));
    try {
        dbbackup::restoreAndVerify(record.file, path, expected);
        QFAIL("a damaged backup passed the verification");
    } catch (const fb::Error &error) {
        // The message is only logged, because each damage is noticed at a different stage and with
        // a different text.
        qInfo("%s", qPrintable(error.message()));
    }
    // A database restored halfway must be removed, or it could be mistaken for a good one.
    QCOMPARE(filesIn(target.path()), QStringList());
}

void TstBackup::failedBackupLeavesNothing()
{
    QTemporaryDir folder;
    // The temporary database is used for its user and password only and is gone after this line;
    // the path is replaced next.
    fb::ConnectParams missing = TestDatabase().connectParams();
    missing.database = folder.filePath(QStringLiteral("nao-existe.fdb"));
    QVERIFY_THROWS_EXCEPTION(fb::Error, dbbackup::backupDatabase(missing, folder.path(), {}));
    // The missing database was looked for in this same folder, so the empty list also shows that
    // the attempt did not create it.
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TstBackup::twoBackupsInOneSecond()
{
    TestDatabase db;
    QTemporaryDir folder;
    const dbbackup::Rotation keepAll{0, 0, 0};
    dbbackup::BackupRecord previous
        = dbbackup::backupDatabase(db.connectParams(), folder.path(), keepAll);
    // Two backups in a row share a moment only if they fall within the same second, so several
    // tries are made and each is compared with the one before.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const dbbackup::BackupRecord next
            = dbbackup::backupDatabase(db.connectParams(), folder.path(), keepAll);
        if (next.moment == previous.moment) {
            // The second file gets "-2" before its ending and so does not overwrite the first.
            QCOMPARE(QFileInfo(next.file).fileName(),
                     QFileInfo(previous.file)
                         .fileName()
                         .replace(QLatin1String(".fbk.zst"), QLatin1String("-2.fbk.zst")));
            QVERIFY(QFile::exists(next.file));
            return;
        }
        previous = next;
    }
    // On a slow machine a backup may take longer than a second; the case then did not occur, which
    // is no failure.
    QSKIP("no two backups fell within one second");
}

void TstBackup::backupWhileTwoProgramsWrite()
{
    // DORVANE_BACKUP_DB: a copy of a large shop to back up in place of a small one.
    const QString bulk = qEnvironmentVariable("DORVANE_BACKUP_DB");
    // Needed even when a bulk copy is given, as the user and password come from here.
    TestDatabase db;
    fb::ConnectParams params = db.connectParams();
    if (!bulk.isEmpty())
        params.database = bulk;
    {
        // A bulk copy may already hold the seed's rows, so the inserts are turned into UPDATE OR
        // INSERT, which updates rows whose key exists. The connection closes with the block,
        // before the writers start.
        auto attachment = fb::Attachment::connect(params);
        dbscript::runScript(*attachment, QString::fromUtf8(crashshop::kSeed)
                                             .replace(QLatin1String("INSERT INTO"),
                                                      QLatin1String("UPDATE OR INSERT INTO")));
    }
    QList<QProcess *> writers;
    QSet<int> committed;
    for (int i = 0; i < 2; ++i) {
        auto *writer = new QProcess(this);
        connect(writer, &QProcess::readyReadStandardOutput, this, [writer, &committed] {
            // One signal can bring several lines or part of one. The loop takes the whole lines,
            // and a part waits for the next signal.
            while (writer->canReadLine()) {
                const QStringList words = QString::fromUtf8(writer->readLine()).split(u' ');
                if (words.size() >= 2 && words.first() == QLatin1String("gravada"))
                    committed.insert(words.at(1).toInt());
            }
        });
        writer->start(QStringLiteral(DORVANE_CRASHWORK), {params.database, params.password});
        writers << writer;
    }
    // Waits until the writers are truly at work. The macro runs the event loop meanwhile, without
    // which their output would not be read.
    QTRY_VERIFY_WITH_TIMEOUT(committed.size() >= 10, 60000);
    // These orders were reported as saved before the backup began, so it must contain them all.
    // Those saved later may or may not be in it and are only counted.
    const QSet<int> beforeBackup = committed;
    QTemporaryDir folder;
    dbbackup::BackupRecord record;
    try {
        // The writers' lines are read while the backup runs.
        dbbackup::BackupObserver observer;
        // The backup calls this while it works; handling events here lets committed grow. The
        // answer false lets the backup run on.
        observer.stopRequested = [] {
            QCoreApplication::processEvents();
            return false;
        };
        record = dbbackup::backupDatabase(params, folder.path(), {}, observer);
    } catch (const fb::Error &error) {
        QFAIL(qPrintable(error.message()));
    }
    // Gives the last lines printed by the writers time to arrive before the count.
    QTest::qWait(500);
    const int duringBackup = committed.size() - beforeBackup.size();
    // Waiting after kill makes sure that both programs have ended before the restore starts.
    for (QProcess *writer : std::as_const(writers)) {
        writer->kill();
        writer->waitForFinished();
    }
    qInfo("backup %.1f s, verification %.1f s, %.1f MB, %lld rows; %d orders saved meanwhile",
          record.backupMs / 1000.0, record.verifyMs / 1000.0, record.size / 1048576.0,
          record.rows(), duringBackup);
    // Without a save during the backup the test would pass without having tried what it is for.
    QVERIFY2(duringBackup > 0, "the programs did not write while the backup ran");

    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("restaurado.fdb"));
    dbbackup::restoreDatabase(record.file, path, [] { return QStringList(); });
    fb::ConnectParams restored = params;
    restored.database = path;
    auto attachment = fb::Attachment::connect(restored);
    fb::Transaction transaction(*attachment);
    transaction.start();
    // Prepared once and run again for each order with a new parameter; the cursor is closed at the
    // end of each round before the next execute.
    fb::Statement has(transaction, QStringLiteral("SELECT COUNT(*) FROM OS WHERE CODOS = :C"));
    for (const int codOs : beforeBackup) {
        has.setParam(QStringLiteral("C"), codOs);
        has.execute();
        QVERIFY(has.fetch());
        QVERIFY2(has.value(0).toInt() == 1, qPrintable(QString::number(codOs)));
        has.close();
    }
}

// The QCoreApplication made here provides the event loop that QProcess and the timed waits need.
QTEST_GUILESS_MAIN(TstBackup)
#include "tst_backup.moc"
