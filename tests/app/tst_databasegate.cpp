// The desk against its database's version at start, and its backups: an older
// database is upgraded after the question and a verified backup, a newer one
// is refused untouched, one in use waits for the others; the day's backup
// comes when it is due, and its age shows how old it is.

#include "support/DescriptionTrigrams.h"
#include "support/ScriptedDialogs.h"
#include "support/UpgradedDatabase.h"

#include "ScriptRunner.h"
#include "app/BackupAgeLabel.h"
#include "app/DatabaseVersionGate.h"
#include "app/ScheduledBackup.h"
#include "app/UMenuDV.h"
#include "backup/BackupFiles.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/UpgradeSteps.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"
#include "platform/ui/UProgresso.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using app::BackupMoment;
// QTest keeps each table value in a QVariant, so both column types used below must be known to the
// meta-type system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(app::BackupMoment)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

// Reads the version through an attachment of its own, closed on return. So it also works after the
// gate has disconnected the data module, and it leaves no extra connection behind for the next
// check.
int versionOf(const QString &path)
{
    auto attachment = fb::Attachment::connect(dbscript::localParams(path));
    return dbupgrade::SchemaUpgrade(*attachment).version();
}

} // namespace

// Every gate test follows one path: make a database of a given origin, connect a data module to
// it, queue the dialog answers, run the gate, then read the file's version with a separate
// connection. The answers must be queued first, because the gate asks its questions before it
// returns.
class TstDatabaseGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void olderDatabaseIsBackedUpAndUpgraded();
    void olderDatabaseLeftAsItIsWhenRefused();
    void newerDatabaseIsRefused();
    void upgradeWaitsForTheOthers();
    void upgradeInterruptedFromItsWindowResumes();
    void backupDue_data();
    void backupDue();
    void backupAge_data();
    void backupAge();
    void menuOffersBackupAndRestore();

private:
    QString makeDatabase(upgraded::Origin origin);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_backups;
};

void TstDatabaseGate::init()
{
    // QTest calls init before each test function and each data row. Assigning a new folder deletes
    // the previous one with its database and backups, so no test sees files left by another.
    m_dir = std::make_unique<QTemporaryDir>();
    m_backups = m_dir->filePath(QStringLiteral("copias"));
    const QString ini = m_dir->filePath(QStringLiteral("VELMARO.Ini"));
    // The variable holds for the whole process and the folder changes with every test, so it is
    // set again each time, before the code under test looks for its settings.
    qputenv("VELMARO_INI", ini.toLocal8Bit());
    sys::IniFile file(ini);
    // Only the name of the backup folder is written here; the folder itself is not created.
    file.writeString(QStringLiteral("COPIASEGURANCA"), QStringLiteral("PASTA"), m_backups);
}

QString TstDatabaseGate::makeDatabase(upgraded::Origin origin)
{
    // The base name matters: backupsIn is asked for the backups of "velmaro". The path is the same
    // on every call, so a test makes one database at most.
    const QString path = m_dir->filePath(QStringLiteral("velmaro.gdb"));
    upgraded::createAt(path, origin);
    return path;
}

void TstDatabaseGate::olderDatabaseIsBackedUpAndUpgraded()
{
    const QString path = makeDatabase(upgraded::Origin::FirstVersion);
    TDmAssistencia dm;
    dm.connectTo(dbscript::localParams(path));
    ScriptedDialogs dialogs;
    // A single yes is queued, because one question covers both the backup and the upgrade.
    dialogs.answerYes();
    QVERIFY(app::passDatabaseVersionGate(dm));
    // The whole list is compared, so a second question would fail the test as well as a wrong
    // wording. This origin counts as version 0.
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question),
             QStringList{QStringLiteral("O banco de dados precisa ser atualizado da versão 0 "
                                        "para a %1. Fazer uma cópia de segurança e atualizar "
                                        "agora?")
                             .arg(dbupgrade::latestVersion())});
    QCOMPARE(dialogs.unanswered(), 0);
    QVERIFY2(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty(),
             qPrintable(dialogs.texts().join(u'\n')));
    // A passed gate hands the module back connected; the refusals below leave it disconnected.
    QVERIFY(dm.isConnected());
    QCOMPARE(versionOf(path), dbupgrade::latestVersion());
    // The backup came first: it holds the database before the upgrade.
    const QList<dbbackup::BackupRecord> backups
        = dbbackup::backupsIn(m_backups, QStringLiteral("velmaro"));
    QCOMPARE(backups.size(), 1);
    // The counts are kept by table name. VERSAODORVANE holds the upgrade steps, so a backup made
    // after the upgrade would list it; its absence dates the backup to before the first step.
    QVERIFY(!backups.first().counts.contains(QStringLiteral("VERSAODORVANE")));
    fb::Transaction transaction(dm.DbAssistencia());
    transaction.start();
    // The backup was made before the upgrade, yet the upgraded database must have it on record,
    // once.
    QCOMPARE(fb::selectValue(transaction, QStringLiteral("SELECT COUNT(*) FROM COPIASSEGURANCA"))
                 .toInt(),
             1);
}

void TstDatabaseGate::olderDatabaseLeftAsItIsWhenRefused()
{
    // This origin also reads as version 0, so the gate has to ask here too.
    const QString path = makeDatabase(upgraded::Origin::SuiteOnly);
    TDmAssistencia dm;
    dm.connectTo(dbscript::localParams(path));
    ScriptedDialogs dialogs;
    dialogs.answerNo();
    QVERIFY(!app::passDatabaseVersionGate(dm));
    QVERIFY(!dm.isConnected());
    QCOMPARE(dialogs.lastText(), QStringLiteral("O programa não pode trabalhar com o banco de "
                                                "dados na versão 0 e será fechado."));
    // The module is disconnected by now; versionOf opens the file by itself and shows that the no
    // left the version alone.
    QCOMPARE(versionOf(path), 0);
    // A folder that was never made and one that is empty both pass. What must not be there is a
    // backup taken after a no.
    QVERIFY(!QDir(m_backups).exists() || QDir(m_backups).isEmpty());
}

void TstDatabaseGate::newerDatabaseIsRefused()
{
    const QString path = makeDatabase(upgraded::Origin::Fresh);
    {
        // The block closes this attachment before the gate runs, so that the test's own connection
        // does not count as another desk using the database.
        auto attachment = fb::Attachment::connect(dbscript::localParams(path));
        // One row with a higher step number is enough to make the database newer. If the latest
        // version were 7, step 10 would be added and the refusal would have to name versions 10
        // and 7.
        dbscript::runScript(
            *attachment,
            QStringLiteral("INSERT INTO VERSAODORVANE (PASSO, NOME, FIM) VALUES (%1, 'futuro', "
                           "CURRENT_TIMESTAMP);")
                .arg(dbupgrade::latestVersion() + 3));
    }
    TDmAssistencia dm;
    dm.connectTo(dbscript::localParams(path));
    ScriptedDialogs dialogs;
    QVERIFY(!app::passDatabaseVersionGate(dm));
    QVERIFY(!dm.isConnected());
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Error),
             QStringList{dbupgrade::newerDatabaseText(dbupgrade::latestVersion() + 3,
                                                      dbupgrade::latestVersion())});
    QVERIFY(dialogs.lastText().contains(QStringLiteral("não foi alterado")));
    // No answer was queued either: a newer database is refused outright, with nothing to choose.
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question), QStringList());
}

void TstDatabaseGate::upgradeWaitsForTheOthers()
{
    const QString path = makeDatabase(upgraded::Origin::FirstVersion);
    fb::ConnectParams other = dbscript::localParams(path);
    other.user = QStringLiteral("JULIANA");
    // This second login on the same file stays connected during the first pass of the gate and
    // stands for another desk.
    auto otherDesk = fb::Attachment::connect(other);
    TDmAssistencia dm;
    dm.connectTo(dbscript::localParams(path));
    ScriptedDialogs dialogs;
    dialogs.answerNo();
    QVERIFY(!app::passDatabaseVersionGate(dm));
    // One question is shown, and the no ends the start. The last text has to say where the other
    // connection comes from and under which login, so that the user knows which desk to close.
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question).size(), 1);
    QVERIFY2(dialogs.lastText().contains(QStringLiteral("este computador, usuário JULIANA")),
             qPrintable(dialogs.lastText()));
    QCOMPARE(versionOf(path), 0);

    // Asked again once the other desk has gone: then the upgrade goes on.
    dm.connectTo(dbscript::localParams(path));
    // Drops the texts of the first round. Two yeses are queued for the second, and how many of
    // them are used is not checked here.
    dialogs.clear();
    dialogs.answerYes();
    dialogs.answerYes();
    // Destroying the attachment disconnects the other desk. It must happen before the gate looks
    // again, or the database would still be in use.
    otherDesk.reset();
    QVERIFY(app::passDatabaseVersionGate(dm));
    QCOMPARE(versionOf(path), dbupgrade::latestVersion());
}

void TstDatabaseGate::upgradeInterruptedFromItsWindowResumes()
{
    const QString path = makeDatabase(upgraded::Origin::FirstVersion);
    {
        auto attachment = fb::Attachment::connect(dbscript::localParams(path));
        fb::Transaction transaction(*attachment);
        transaction.start();
        // Adds 12000 descriptions, numbered 1 to 12000, so that the trigram fill lasts long enough
        // to be caught at work. With a handful of rows it could be over before the timer below
        // finds its window.
        fb::execute(
            transaction,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 12000) DO BEGIN "
                "INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:I, 'Troca da placa ' || :I); "
                "I = I + 1; END END"));
        // Without the commit the gate's own connection would not see these rows.
        transaction.commit();
    }
    TDmAssistencia dm;
    dm.connectTo(dbscript::localParams(path));
    ScriptedDialogs dialogs;
    dialogs.answerYes();
    // "Interromper" once the fill of the trigrams shows in the window.
    QTimer clicker;
    // The gate does not return until it has finished, so the click has to come from a timer that
    // fires while the gate handles events. The test has no pointer to the progress window and
    // looks for it among the top-level windows. The text check holds the click back until the
    // fill, so that the earlier steps are complete.
    connect(&clicker, &QTimer::timeout, this, [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<TFProgresso *>(window);
            if (progress && progress->isVisible()
                && progress->text().startsWith(QLatin1String("Preenchendo")))
                progress->findChild<QPushButton *>(QStringLiteral("BtnInterromper"))->click();
        }
    });
    clicker.start(1);
    QVERIFY(!app::passDatabaseVersionGate(dm));
    clicker.stop();
    QCOMPARE(dialogs.lastText(), QStringLiteral("A atualização foi interrompida na versão 2 e "
                                                "continua quando o programa for aberto de novo."));
    // Completed steps stay: the database started at 0 and now reads 2. The interrupted step is not
    // counted, so the next start begins with it again.
    QCOMPARE(versionOf(path), 2);

    dm.connectTo(dbscript::localParams(path));
    dialogs.clear();
    // The second start asks anew, this time from version 2, and one yes is enough again.
    dialogs.answerYes();
    QVERIFY2(app::passDatabaseVersionGate(dm), qPrintable(dialogs.texts().join(u'\n')));
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question).value(0),
             QStringLiteral("O banco de dados precisa ser atualizado da versão 2 para a %1. "
                            "Fazer uma cópia de segurança e atualizar agora?")
                 .arg(dbupgrade::latestVersion()));
    QCOMPARE(versionOf(path), dbupgrade::latestVersion());
    fb::Transaction transaction(dm.DbAssistencia());
    transaction.start();
    // Whatever the interrupted run had done of the fill, the resumed one must leave no description
    // out of step with its trigrams.
    QCOMPARE(trigramsOutOfStep(transaction), 0);
}

void TstDatabaseGate::backupDue_data()
{
    // Column types must match both the QFETCH types and the values streamed in. That is why the
    // dates below are declared as optionals: a plain QDateTime would not fit the "last" column.
    QTest::addColumn<std::optional<QDateTime>>("last");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<BackupMoment>("moment");
    QTest::addColumn<bool>("folderChosen");
    QTest::addColumn<bool>("due");
    // The two times of day lie on either side of the default backup hour. At 12:30 a backup from
    // 11:00 the day before is 25.5 hours old and due; one from 20:00 is 16.5 hours old and is not.
    const QDateTime noon(QDate(2027, 1, 4), QTime(12, 30));
    const QDateTime morning(QDate(2027, 1, 4), QTime(8, 0));
    const std::optional<QDateTime> yesterday = QDateTime(QDate(2027, 1, 3), QTime(11, 0));
    const std::optional<QDateTime> recent = QDateTime(QDate(2027, 1, 3), QTime(20, 0));
    const std::optional<QDateTime> none;
    QTest::newRow("start after the hour, a day old")
        << yesterday << noon << BackupMoment::Start << true << true;
    QTest::newRow("start before the hour")
        << yesterday << morning << BackupMoment::Start << true << false;
    QTest::newRow("start after the hour, recent")
        << recent << noon << BackupMoment::Start << true << false;
    QTest::newRow("start, never backed up") << none << noon << BackupMoment::Start << true << true;
    // From 11:00 on the 2nd to 08:00 on the 4th is 45 hours. The same morning time that holds a
    // backup back at start does not hold it back at close.
    const std::optional<QDateTime> twoDaysAgo = QDateTime(QDate(2027, 1, 2), QTime(11, 0));
    QTest::newRow("close, two days old, before the hour")
        << twoDaysAgo << morning << BackupMoment::Close << true << true;
    QTest::newRow("close, recent") << recent << noon << BackupMoment::Close << true << false;
    // Without a chosen folder nothing is due, even if there has never been a backup.
    QTest::newRow("no folder chosen") << none << noon << BackupMoment::Start << false << false;
}

void TstDatabaseGate::backupDue()
{
    QFETCH(std::optional<QDateTime>, last);
    QFETCH(QDateTime, now);
    QFETCH(BackupMoment, moment);
    QFETCH(bool, folderChosen);
    QFETCH(bool, due);
    // Only the folder flag is set, so the hour and the ages in the table rest on the defaults of
    // BackupSettings; changing those can change the expected results. The time is passed in, which
    // keeps the rows independent of the real clock.
    app::BackupSettings settings;
    settings.folderChosen = folderChosen;
    QCOMPARE(app::backupDue(last, now, moment, settings), due);
}

void TstDatabaseGate::backupAge_data()
{
    QTest::addColumn<std::optional<QDateTime>>("last");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("late");
    // Must stay equal to the time that backupAge passes to the label, since the ages in the texts
    // are counted from it.
    const QDateTime now(QDate(2027, 1, 4), QTime(15, 0));
    QTest::newRow("minutes") << std::optional<QDateTime>(now.addSecs(
        -25 * 60)) << "Última cópia de segurança verificada: 04/01/2027 14:35 (há 25 min)."
                             << false;
    // 30 hours back from 15:00 on the 4th is 09:00 on the 3rd. More than a day old, it is still
    // given in hours and without a warning.
    QTest::newRow("a day") << std::optional<QDateTime>(now.addSecs(-30 * 3600))
                           << "Última cópia de segurança verificada: 03/01/2027 09:00 (há 30 h)."
                           << false;
    // Three days is past the limit of 2 that backupAge passes, so the text turns into a warning
    // and the age is given in days.
    QTest::newRow("past the warning") << std::optional<QDateTime>(now.addDays(-3))
                                      << "Atenção: a última cópia de segurança verificada é de "
                                         "01/01/2027 15:00 (há 3 dias)."
                                      << true;
    QTest::newRow("none") << std::optional<QDateTime>()
                          << "Atenção: nenhuma cópia de segurança verificada do banco de dados."
                          << true;
}

void TstDatabaseGate::backupAge()
{
    QFETCH(std::optional<QDateTime>, last);
    QFETCH(QString, text);
    QFETCH(bool, late);
    bool found = false;
    // The last argument is filled in by the call. It starts as false, so the rows that expect true
    // prove that it was set.
    QCOMPARE(app::BackupAgeLabel::text(last, QDateTime(QDate(2027, 1, 4), QTime(15, 0)), 2, found),
             text);
    QCOMPARE(found, late);
}

void TstDatabaseGate::menuOffersBackupAndRestore()
{
    // Neither module is connected: the menu and its actions must exist without a database.
    TDmAssistencia dm;
    TDmAuxiliar aux(dm);
    TFMenuDV menu(dm, aux);
    // The actions are looked up by object name, so renaming one in the menu makes this test fail.
    QAction *backup = menu.findChild<QAction *>(QStringLiteral("MnCopiaSeguranca"));
    QAction *restore = menu.findChild<QAction *>(QStringLiteral("MnRestaurarCopia"));
    QVERIFY(backup && restore);
    QCOMPARE(backup->text(), QStringLiteral("Cópia de segurança"));
    QCOMPARE(menu.MnConfiguracoes->parentWidget(), backup->parentWidget());
}

QTEST_MAIN(TstDatabaseGate)
#include "tst_databasegate.moc"
