/*
 * Runs Startup inside the test process against the fixture's database and INI, and checks which
 * dialogs appear, in what order, and whether start() goes on or gives up. The state of the INI
 * decides the path: without a file the installation dialog comes first, with one the connection is
 * tried at once, and after that the workstation's row decides about the login. ScriptedDialogs
 * collects the messages and answers questions, while ModalDriver handles the dialogs that block
 * start(). Both must therefore exist before start() is called.
 */
#include "app/ShellFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include "app/Startup.h"
#include "app/ULogin.h"
#include "app/UMenuDV.h"
#include "orders/UPesqOs.h"
#include "app/URegistra.h"
#include "app/USplash.h"
#include "platform/fb/Attachment.h"
#include "platform/system/IniFile.h"
#include "reports/UModeloNovoRel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installationComesFirstAndItsKeysConnect();
    void cancellingInstallationEndsStartup();
    void failedConnectionShowsDatabaseTextAndGoesOn();
    void unreadableIniIsNamedAndNotReinstalled();
    void loginOnlyWhenWorkstationAsks_data();
    void loginOnlyWhenWorkstationAsks();
    void leavingLoginEndsStartup();
};

namespace {

// Lists class names instead of pointers, so that a failed check can print which windows were in
// the way.
QStringList visibleTopLevels(const QWidget *except)
{
    QStringList names;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != except && window->isVisible())
            names << QString::fromLatin1(window->metaObject()->className());
    }
    return names;
}

// The DADOS keys of the file, in the order they were written.
QStringList keysInFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QStringList keys;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        // Takes only lines with something in front of "=", which leaves out the section header and
        // blank lines. An unreadable file gives an empty list, and the comparison in the test then
        // fails.
        if (equals > 0)
            keys << line.left(equals).trimmed();
    }
    return keys;
}

} // namespace

void TestStartup::installationComesFirstAndItsKeysConnect()
{
    ShellFixture shell;
    const QString database = shell.linkDatabaseForIni();
    ScriptedDialogs dialogs;
    Startup startup;
    QList<int> steps;
    startup.setStepObserver([&steps](int step) { steps << step; });

    // The lambda only records what it sees, and the checks follow after start(). A failed QVERIFY
    // inside the lambda would return with the dialog still open, and start() would go on waiting
    // for it.
    bool sawRegistra = false;
    // Starts as true, so that a lambda that never reached the dialog fails the check below.
    bool formsBefore = true;
    QStringList othersShown;
    bool keptOpenWithoutPassword = false;
    bool linuxDisabled = false;
    bool windowsEnabled = false;
    ModalDriver driver([&](QWidget *modal) {
        auto *registra = qobject_cast<TFRegistra *>(modal);
        if (!registra) {
            modal->close();
            return;
        }
        sawRegistra = true;
        formsBefore = startup.mainWindow() || startup.menuWindow() || startup.mainModule();
        othersShown = visibleTopLevels(registra);
        // The splash is the one window allowed beside the installation dialog.
        othersShown.removeAll(QStringLiteral("TFSplash"));

        // Without a password F6 must refuse to save: the dialog stays open and one message
        // appears. The F6 at the end has a password, so the message list must still hold just that
        // one entry.
        registra->EdSenha->clear();
        QTest::keyClick(registra->EdSenha, Qt::Key_F6);
        keptOpenWithoutPassword = registra->isVisible();

        // Linux disables the mode and the drive and turns SERVIDOR into CLIENTE; Windows enables
        // them again. The last click returns to Linux, which is why the file is expected to hold
        // TIPOSERVIDOR=L.
        registra->CbModo->setCurrentText(QStringLiteral("SERVIDOR"));
        registra->CbLinux->click();
        linuxDisabled = !registra->CbModo->isEnabled() && !registra->CbUnidade->isEnabled()
                        && registra->CbModo->currentText() == QStringLiteral("CLIENTE");
        registra->CbWindows->click();
        windowsEnabled = registra->CbModo->isEnabled() && registra->CbUnidade->isEnabled();
        registra->CbLinux->click();

        registra->EdIp->clear();
        // The database was linked for this folder, so the connection succeeds only if the start-up
        // uses the directory that was just saved.
        registra->EdDiretorio->setText(shell.folder());
        registra->EdSenha->setText(QStringLiteral("masterkey"));
        QTest::keyClick(registra->EdSenha, Qt::Key_F6);
    });

    QVERIFY(startup.start());
    QVERIFY(sawRegistra);
    QVERIFY2(!formsBefore, "no form or data module before the installation dialog");
    QVERIFY2(othersShown.isEmpty(), qPrintable(othersShown.join(QLatin1Char(','))));
    QVERIFY(keptOpenWithoutPassword);
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message),
             QStringList{QStringLiteral("Senha Obrigatória")});
    QVERIFY(linuxDisabled);
    QVERIFY(windowsEnabled);

    // The order counts as well as the names, because the lists are compared element by element.
    QCOMPARE(keysInFile(shell.iniPath()),
             (QStringList{"MODO", "IP", "UNIDADE", "SENHA", "TIPOSERVIDOR", "DIR"}));
    sys::IniFile ini(shell.iniPath());
    QCOMPARE(ini.readString("Dados", "TIPOSERVIDOR"), QStringLiteral("L"));
    QCOMPARE(ini.readString("Dados", "DIR"), shell.folder());
    // The password must not stand in the file as it was typed.
    QVERIFY(ini.readString("Dados", "SENHA") != QStringLiteral("masterkey"));

    QVERIFY(startup.mainModule()->isConnected());
    // The connection goes to the linked database, so the values saved by the dialog were used in
    // the same run, without a restart.
    QCOMPARE(startup.mainModule()->DbAssistencia().database(), database);
    QVERIFY(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());

    QVERIFY(startup.mainWindow());
    QVERIFY(startup.menuWindow());
    QVERIFY(startup.dateDialog());
    QVERIFY(startup.newModelDialog());
    QCOMPARE(TFModeloNovoRel::instance(), startup.newModelDialog());
    // The splash must be gone once start() has returned.
    QVERIFY(!startup.splash());
    QList<int> expected;
    // The observer has to report 1 to 11 in order, each once; a step that is skipped or repeated
    // makes the lists differ.
    for (int step = 1; step <= 11; ++step)
        expected << step;
    QCOMPARE(steps, expected);
}

void TestStartup::cancellingInstallationEndsStartup()
{
    ShellFixture shell;
    ScriptedDialogs dialogs;
    Startup startup;
    ModalDriver driver([](QWidget *modal) {
        // F7 cancels the installation. Any other modal window is closed, so that an unexpected one
        // makes a check fail instead of blocking the test.
        if (auto *registra = qobject_cast<TFRegistra *>(modal))
            QTest::keyClick(registra->EdIp, Qt::Key_F7);
        else
            modal->close();
    });
    QVERIFY(!startup.start());
    QVERIFY(driver.ran());
    // Cancelling leaves no file behind, and the forms have not been created.
    QVERIFY(!QFile::exists(shell.iniPath()));
    QVERIFY(!startup.mainWindow());
}

void TestStartup::failedConnectionShowsDatabaseTextAndGoesOn()
{
    ShellFixture shell;
    shell.writeLinuxIni(); // no database where it points
    QFile before(shell.iniPath());
    before.open(QIODevice::ReadOnly);
    // Kept to show that a failed connection leaves the configuration as it was.
    const QByteArray content = before.readAll();
    before.close();

    ScriptedDialogs dialogs;
    Startup startup;
    ModalDriver driver([](QWidget *modal) { modal->close(); }, 1500);
    // A failed connection does not stop the start-up: start() returns true and the windows exist,
    // while the main module stays disconnected.
    QVERIFY(startup.start());
    QVERIFY(!driver.ran());

    const QStringList errors = dialogs.texts(ScriptedDialogs::Kind::Error);
    // Checked before first() is used, which needs a list that is not empty.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("velmaro.gdb")), qPrintable(errors.first()));
    QVERIFY(!startup.mainModule()->isConnected());
    QVERIFY(startup.mainWindow());
    QVERIFY(startup.menuWindow());

    QFile after(shell.iniPath());
    after.open(QIODevice::ReadOnly);
    QCOMPARE(after.readAll(), content);
}

void TestStartup::unreadableIniIsNamedAndNotReinstalled()
{
    ShellFixture shell;
    // A folder under the INI's name exists but cannot be read as a file, even by root, whom
    // permission bits would not stop.
    QVERIFY(QDir().mkdir(shell.iniPath()));

    ScriptedDialogs dialogs;
    Startup startup;
    ModalDriver driver([](QWidget *modal) { modal->close(); }, 1500);
    QVERIFY(startup.start());
    QVERIFY2(!driver.ran(), "no installation dialog for a file that is there");
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Error),
             QStringList{QStringLiteral("Não foi possível ler o arquivo de configuração %1: "
                                        "é uma pasta, não um arquivo.")
                             .arg(shell.iniPath())});
    QVERIFY(!startup.mainModule()->isConnected());
    // The start-up must not have replaced the folder with a new file.
    QVERIFY(QFileInfo(shell.iniPath()).isDir());
}

void TestStartup::loginOnlyWhenWorkstationAsks_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("asksLogin");
    // Only the first row asks for a login: ONLINE is 'N', there are users, and a row carries this
    // machine's name. Each of the others changes one of these conditions. The updates have no
    // WHERE, so they hold for whichever row belongs to this machine.
    QTest::newRow("online N with users") << "UPDATE CONFESTACAOVELMARO SET ONLINE = 'N';" << true;
    QTest::newRow("online S") << "UPDATE CONFESTACAOVELMARO SET ONLINE = 'S';" << false;
    QTest::newRow("online empty") << "UPDATE CONFESTACAOVELMARO SET ONLINE = NULL;" << false;
    QTest::newRow("no users") << "UPDATE CONFESTACAOVELMARO SET ONLINE = 'N';"
                                 "DELETE FROM USUARIOS;" << false;
    QTest::newRow("no workstation row") << "UPDATE CONFESTACAOVELMARO SET ONLINE = 'N',"
                                           " NOMEPC = 'OUTRA-MAQUINA';" << false;
}

void TestStartup::loginOnlyWhenWorkstationAsks()
{
    QFETCH(QString, seed);
    QFETCH(bool, asksLogin);
    ShellFixture shell;
    shell.linkDatabaseForIni();
    // With an INI in place the installation dialog is skipped, so the login is the one modal
    // window a row may expect.
    shell.writeLinuxIni();
    shell.db().run(seed);

    ScriptedDialogs dialogs;
    Startup startup;
    bool loginShown = false;
    ModalDriver driver([&](QWidget *modal) {
        auto *login = qobject_cast<TFLogin *>(modal);
        // Any other modal window sets this to false and is closed, which fails the row that
        // expects a login.
        loginShown = login != nullptr;
        if (!login) {
            modal->close();
            return;
        }
        login->EdLogin->setText(QStringLiteral("admin"));
        QTest::keyClick(login->EdLogin, Qt::Key_Return);
        login->EdSenha->setText(QStringLiteral("dorvane"));
        QTest::keyClick(login->EdSenha, Qt::Key_Return);
    }, asksLogin ? 5000 : 1500);

    // True in each row: with no login needed or a login that succeeded, the start-up goes on.
    QVERIFY(startup.start());
    QCOMPARE(loginShown, asksLogin);
    QVERIFY(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
    // The module must know who logged in; the user entered above has code 1.
    if (asksLogin)
        QCOMPARE(startup.auxiliaryModule()->codUsuarioLogado().toInt(), 1);
}

void TestStartup::leavingLoginEndsStartup()
{
    ShellFixture shell;
    shell.linkDatabaseForIni();
    shell.writeLinuxIni();
    shell.db().run(QStringLiteral("UPDATE CONFESTACAOVELMARO SET ONLINE = 'N';"));

    ScriptedDialogs dialogs;
    // Escape on the login leads to a question, and the start-up ends only when it is answered with
    // yes.
    dialogs.answerYes();
    Startup startup;
    ModalDriver driver([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QVERIFY(!startup.start());
    // The whole list is compared, so the question must come exactly once.
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question),
             QStringList{QStringLiteral("Sair do sistema?")});
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
