/*
 * Opens the windows one after another on the fixture's database and saves a picture of each
 * through shoot(). The windows share the fixture's modules and stay alive until the test ends, so
 * those that take a module or the menu must be declared after it. Errors they report on the way
 * are collected and checked once at the end.
 */
#include "app/ShellFixture.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"

#include "app/UConf.h"
#include "app/UCopiaSeguranca.h"
#include "app/ULogin.h"
#include "app/UMenuDV.h"
#include "app/UMonitoracao.h"
#include "app/URegistra.h"
#include "app/USplash.h"
#include "platform/system/IniFile.h"
#include "platform/ui/UProgresso.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

/// Saves a picture of each window of the shell, filled with demo data, so
/// their look can be reviewed.
class TestScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindow();
};

namespace {

// A failed check here returns from shoot() only; the test is marked as failed, but the later
// windows are still photographed. The short wait after the exposure gives pending paint and layout
// events time to run.
void shoot(QWidget *window, const QString &name)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(50);
    const QString path = saveScreenshot(window, name);
    QVERIFY2(!path.isEmpty(), qPrintable(name));
    QVERIFY(QFileInfo(path).size() > 0);
}

} // namespace

void TestScreenshots::everyWindow()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;

    TFSplash splash;
    // Advances the splash several times, so that its picture shows a start-up under way.
    for (int step = 0; step < 6; ++step)
        splash.advance(QStringLiteral("Conectando ao banco de dados..."));
    shoot(&splash, QStringLiteral("app_splash"));

    TFMenuDV menu(shell.main(), shell.auxiliar());
    shoot(&menu, QStringLiteral("app_menu"));

    TFMonitoracao monitoring(shell.auxiliar(), &menu);
    shoot(&monitoring, QStringLiteral("app_monitoracao"));

    // A file name of its own keeps this dialog away from the fixture's INI.
    sys::IniFile ini(shell.folder() + QStringLiteral("/outro.ini"));
    TFRegistra registra(ini);
    registra.EdIp->setText(QStringLiteral("192.168.0.10"));
    shoot(&registra, QStringLiteral("app_registra"));

    TFLogin login(shell.auxiliar());
    login.EdLogin->setText(QStringLiteral("juliana"));
    shoot(&login, QStringLiteral("app_login"));

    TFConf conf(shell.main());
    shoot(&conf, QStringLiteral("app_conf"));
    conf.reject();

    TFCopiaSeguranca copia(shell.main());
    shoot(&copia, QStringLiteral("app_copiaseguranca"));

    TFProgresso progress(QStringLiteral("Baixando estoque"));
    progress.setText(QStringLiteral("Baixando o estoque da O.S. 12..."));
    // Five of eight steps give a bar a little over half full.
    progress.setMax(8);
    progress.setPosition(5);
    shoot(&progress, QStringLiteral("app_progresso"));

    // A window could be drawn although its data failed to load; an error reported for it fails the
    // test here.
    QVERIFY(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
