/*
 * Runs the TFMenuDV main menu and the windows it opens against a ShellFixture, which supplies a
 * database, an ini file and a program folder. Database rows a test depends on are changed before
 * connectModules(), and the menu is built after it, so the modules start from the prepared state.
 * Commands open modal dialogs that block the caller, so a ModalDriver is set up first to act on
 * the dialog from inside. ScriptedDialogs collects message boxes for later comparison, and sibling
 * programs are replaced by small shell scripts that record their argument. Results are read back
 * from widgets, the ini file or a fresh database connection.
 */
#include "app/ShellFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include "app/SiblingPrograms.h"
#include "app/UConf.h"
#include "app/ULogin.h"
#include "app/URegistra.h"
#include "app/UMenuDV.h"
#include "app/UMonitoracao.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"
#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/UPesqEquipamento.h"
#include "support/WidgetSteps.h"

#include "platform/ui/DbEdit.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLabel>
#include <QStatusTipEvent>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>

class TestMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAtFiftyFiftyThenWhereItWasLeft();
    void itemsKeysAndTexts();
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row, so
    // both names have to change together.
    void keysOpenTheCatalogs_data();
    void keysOpenTheCatalogs();
    void statusLineKeysWork();
    void productSearchFollowsTheSetting();
    void monitoringComesToTheFront();
    void withoutConnectionCommandsSaySo_data();
    void withoutConnectionCommandsSaySo();
    void savedTermsRenameItemsAtOnce();
    void blankTermIsRefused_data();
    void blankTermIsRefused();
    void cancelLeavesSettingsAsBefore_data();
    void cancelLeavesSettingsAsBefore();
    void siblingProgramsGetTheirArgument_data();
    void siblingProgramsGetTheirArgument();
    void siblingProgramFailures();
    void siblingProgramWhenTheAccessCheckFails();
    void closingTheMenuLeavesMonitoring();
    void twoModulePairsDoNotSeeEachOther();
    void captionKeysClickTheirButtons();
};

namespace {

// Edits through focus and key events instead of setText(), so the field goes through the same
// steps as when a person types. An empty text stops after Backspace and leaves the field empty,
// which the refusal test needs.
void replaceText(ui::DbEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(edit, text);
}

// Reads the settings row over a separate connection, so it shows only what was committed and not
// edits pending in the modules. The result is in column order: 0 EQUIPAMENTO, 1 MARCA, 2 MODELO, 3
// PESQUISAPROD. Callers index into it by position, so new columns belong at the end. Without a row
// the list is empty.
QStringList storedSettings(ShellFixture &shell)
{
    auto attachment = shell.db().connectAgain();
    fb::Transaction transaction(*attachment);
    transaction.start();
    fb::Statement select(transaction,
                         QStringLiteral("SELECT EQUIPAMENTO, MARCA, MODELO, PESQUISAPROD "
                                        "FROM CONFASSISTENCIA"));
    select.execute();
    QStringList values;
    // Only the first row is read; the table is treated as holding a single settings row.
    if (select.fetch()) {
        for (int column = 0; column < 4; ++column)
            values << select.value(column).toString();
    }
    return values;
}

// A program of the suite that writes its one argument beside itself.
void writeFakeProgram(const QString &path, bool executable)
{
    // The script writes to its own path plus ".arg", so /Clientes leaves /Clientes.arg, the name
    // waitForArgument() looks for. Opening with WriteOnly truncates, so a test may call this again
    // on the same path to change the permissions.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\necho \"$1\" > \"$0.arg\"\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    // Without the execute bit the file exists but the system refuses to start it, which separates
    // "cannot start" from "not there".
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

// Notes the class of the window that opened and leaves it.
std::function<void(QWidget *)> noteAndReject(QStringList &opened)
{
    // The list is captured by reference and has to outlive the driver that holds this callback.
    // The reject is queued, so the callback returns to the dialog's own event loop before the
    // dialog closes.
    return [&opened](QWidget *modal) {
        opened << QString::fromLatin1(modal->metaObject()->className());
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    };
}

// Polls for up to five seconds because the program runs as a separate process. Returns an empty
// string on timeout, so the caller's comparison fails with a readable difference.
QString waitForArgument(const QString &programPath)
{
    const QString argFile = programPath + QStringLiteral(".arg");
    QFile file(argFile);
    // The shell creates the file for the redirection before echo writes to it, so existence alone
    // is too early; the size check waits for content.
    if (!QTest::qWaitFor([&file] { return file.exists() && file.size() > 0; }, 5000))
        return {};
    file.open(QIODevice::ReadOnly);
    // Trimming removes the newline that echo adds after the argument.
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

} // namespace

void TestMenu::opensAtFiftyFiftyThenWhereItWasLeft()
{
    ShellFixture shell;
    shell.connectModules();
    {
        // The inner scope destroys the first menu before the ini file is read and before the
        // second menu is built, so the second one can know the place only from the file.
        TFMenuDV menu(shell.main(), shell.auxiliar());
        menu.show();
        QCOMPARE(menu.pos(), QPoint(50, 50));
        menu.move(120, 80);
        menu.close();
    }
    sys::IniFile ini(shell.iniPath());
    // TOPO holds the vertical and MARGEM the horizontal position: move(120, 80) has to give TOPO
    // 80 and MARGEM 120. Different numbers are used so that swapped keys would show.
    QCOMPARE(ini.readInt("TOPO", "FMenuDV"), 80);
    QCOMPARE(ini.readInt("MARGEM", "FMenuDV"), 120);
    TFMenuDV again(shell.main(), shell.auxiliar());
    again.show();
    QCOMPARE(again.pos(), QPoint(120, 80));
}

void TestMenu::itemsKeysAndTexts()
{
    ShellFixture shell;
    shell.connectModules();
    // The row is put in edit mode and changed but not posted, which gives the menu unusual terms
    // without touching the database. It has to happen before the menu is built, since no later
    // call here asks it to read the terms again.
    shell.main().QConf->edit();
    (*shell.main().QConf)["EQUIPAMENTO"].setValue(QStringLiteral("Aparelho"));
    (*shell.main().QConf)["MODELO"].setValue(QString());
    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.show();

    QCOMPARE(menu.windowTitle(), QStringLiteral("Dorvane"));
    // Shortcuts are compared in their portable text form, so the expected strings do not depend on
    // the language of the desktop.
    const QList<QPair<QAction *, QString>> keys{
        {menu.MnEquipamentos, "Ctrl+E"}, {menu.MnMarcas, "Ctrl+M"},
        {menu.MnModelos, "F4"},          {menu.MnCondicoes, "Ctrl+C"},
        {menu.MnMO, "Ctrl+S"},           {menu.MnClientes, "F2"},
        {menu.MnPesquisaProdutos, "Ctrl+F3"}, {menu.MnConfiguracoes, "F11"}};
    for (const auto &[action, key] : keys)
        QCOMPARE(action->shortcut().toString(), key);
    QCOMPARE(menu.MnMO->text(), QStringLiteral("Mão de Obra"));
    QStringList bar;
    const QList<QAction *> barActions = menu.menuBar()->actions();
    for (const QAction *action : barActions)
        bar << action->text();
    QCOMPARE(bar,
             (QStringList{"Cadastros", "Financeiro", "Utilitários", "Relatórios", "Sair"}));
    // Hovering a menu item sends its empty status tip; the key line stays.
    QStatusTipEvent hover{QString()};
    // The event is sent directly instead of moving the mouse, which makes the check independent of
    // the pointer and of how the platform draws menus.
    QApplication::sendEvent(&menu, &hover);
    QVERIFY(menu.LbAtalhos->isVisible());
    QCOMPARE(menu.LbAtalhos->text(),
             QStringLiteral("=>Clientes F2  =>  Marcas Ctrl+M =>  Modelos Ctrl+O  =>  O.S. F6"));

    // The terms come from the open settings row, as the labels beside the buttons.
    QCOMPARE(menu.MnEquipamentos->text(), QStringLiteral("Aparelho"));
    QCOMPARE(menu.ImEquipamento->toolTip(), QStringLiteral("Cadastro de Aparelho"));
    QCOMPARE(menu.LbEquipamento->text(), QStringLiteral("Aparelho"));
    QCOMPARE(menu.MnMarcas->text(), QStringLiteral("Marca"));
    // A row that holds an empty term (another program wrote it) shows it as it is.
    QCOMPARE(menu.MnModelos->text(), QString());
    QCOMPARE(menu.ImConfiguracoes->toolTip(), QStringLiteral("Configurações do Sistema"));
    QCOMPARE(menu.ImMaoDeObra->toolTip(), QStringLiteral("Cadastro de Mão de Obra"));
    QCOMPARE(menu.ImCondicoes->toolTip(), QStringLiteral("Condições de O.S."));
    // Drops the unposted terms, so the shared settings row does not stay in edit mode.
    shell.main().QConf->cancel();

    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(!menu.isVisible());
}

void TestMenu::keysOpenTheCatalogs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("dialog");
    // Brands and models are each reachable by two keys, and both get a row. The casts to int match
    // the declared column type, which Qt Test checks when a row is filled.
    QTest::newRow("F3 brands") << int(Qt::Key_F3) << int(Qt::NoModifier) << "TFPesqMarcas";
    QTest::newRow("Ctrl+M brands") << int(Qt::Key_M) << int(Qt::ControlModifier)
                                   << "TFPesqMarcas";
    QTest::newRow("F4 models") << int(Qt::Key_F4) << int(Qt::NoModifier) << "TFPesqModelo";
    QTest::newRow("Ctrl+O models") << int(Qt::Key_O) << int(Qt::ControlModifier)
                                   << "TFPesqModelo";
    QTest::newRow("Ctrl+F3 products") << int(Qt::Key_F3) << int(Qt::ControlModifier)
                                      << "TFPesquisaProd";
    QTest::newRow("Ctrl+E equipment") << int(Qt::Key_E) << int(Qt::ControlModifier)
                                      << "TFPesqEquipamento";
    QTest::newRow("Ctrl+C conditions") << int(Qt::Key_C) << int(Qt::ControlModifier)
                                       << "TFPesqCondicao";
    QTest::newRow("Ctrl+S labour") << int(Qt::Key_S) << int(Qt::ControlModifier) << "TFPesqMO";
    QTest::newRow("F11 settings") << int(Qt::Key_F11) << int(Qt::NoModifier) << "TFConf";
}

void TestMenu::keysOpenTheCatalogs()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, dialog);
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.show();
    menu.activateWindow();
    // Window shortcuts fire only in the active window, so a key sent before activation would be
    // lost and the test would fail for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&menu));

    QStringList opened;
    // The driver has to exist before the key is sent: a modal dialog runs its own event loop, and
    // nothing after the key click would run until the dialog is closed.
    ModalDriver driver(noteAndReject(opened));
    QTest::keyClick(&menu, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Comparing the whole list also catches a key that opens two windows, or the right window
    // twice.
    QTRY_COMPARE(opened, QStringList{dialog});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMenu::statusLineKeysWork()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    const QString clientes = shell.programFolder() + QStringLiteral("/Clientes");
    writeFakeProgram(clientes, true);
    QWidget browser;
    browser.setWindowTitle(QStringLiteral("Ordem de Serviço"));
    TFMenuDV menu(shell.main(), shell.auxiliar());
    // The browser window plays the application's main window; the O.S. key has to bring it to the
    // front.
    menu.setMainWindow(&browser);
    browser.show();
    showActive(&menu);

    // Every "=>name key" the line shows, read from the screen itself.
    QList<QPair<QString, QString>> named;
    // The name is matched lazily up to the last word before the next "=>" or the end of the line.
    // "=>  Marcas Ctrl+M =>" yields "Marcas" and "Ctrl+M", and "=>  O.S. F6" yields "O.S." and
    // "F6". A key text containing a space would be split wrongly.
    static const QRegularExpression entry(QStringLiteral("=>\\s*(.+?)\\s+(\\S+)(?=\\s*=>|$)"));
    QRegularExpressionMatchIterator it = entry.globalMatch(menu.LbAtalhos->text());
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        named.append({match.captured(1), match.captured(2)});
    }
    // Guards the loop below: if the pattern matched nothing, the loop would run zero times and the
    // test would pass without checking a key.
    QCOMPARE(named.size(), 4);

    const QMap<QString, QString> catalogs{{"Marcas", "TFPesqMarcas"},
                                          {"Modelos", "TFPesqModelo"}};
    for (const auto &[name, keyText] : named) {
        const QKeySequence key = QKeySequence::fromString(keyText);
        // fromString() may return an empty sequence for an unknown text, and key[0] below is
        // meaningful only when exactly one combination was parsed.
        QVERIFY2(key.count() == 1, qPrintable(keyText));
        // Activated again on each pass, because the previous key may have left another window in
        // front.
        showActive(&menu);
        QStringList opened;
        ModalDriver driver(noteAndReject(opened));
        QTest::keyClick(&menu, key[0].key(), key[0].keyboardModifiers());
        if (catalogs.contains(name)) {
            QTRY_COMPARE(opened, QStringList{catalogs.value(name)});
        } else if (name == QLatin1String("Clientes")) {
            QCOMPARE(waitForArgument(clientes), QString::fromLatin1(app::kDefaultLaunchCode));
        } else if (name == QLatin1String("O.S.")) {
            QVERIFY(QTest::qWaitForWindowActive(&browser));
        } else {
            // An entry added to the status line fails here until this test says what its key
            // should do.
            QFAIL(qPrintable(QStringLiteral("no check for ") + name));
        }
    }
    QVERIFY(dialogs.shown().isEmpty());
}

// Which window each setting opens is the product search's own test.
void TestMenu::productSearchFollowsTheSetting()
{
    ShellFixture shell;
    // The value is stored before the modules connect, so the settings they load already hold 'B'.
    shell.db().run(QStringLiteral("UPDATE CONFASSISTENCIA SET PESQUISAPROD = 'B';"));
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFMenuDV menu(shell.main(), shell.auxiliar());
    QStringList opened;
    ModalDriver driver(noteAndReject(opened));
    menu.MnPesquisaProdutos->trigger();
    // No waiting is needed: trigger() returns only after the driver has rejected the modal window,
    // so the list is complete.
    QCOMPARE(opened, QStringList{"TFPesquisaProdComFotoB"});
    QVERIFY(dialogs.shown().isEmpty());
}

void TestMenu::monitoringComesToTheFront()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFMenuDV menu(shell.main(), shell.auxiliar());
    showActive(&menu);
    // The menu creates the monitoring window on demand, so the pointer is null until the first
    // request.
    QVERIFY(!menu.monitoringWindow());

    // None yet: the item makes it.
    menu.MnMonitoramento->trigger();
    TFMonitoracao *monitoring = menu.monitoringWindow();
    QVERIFY(monitoring);
    QVERIFY(QTest::qWaitForWindowActive(monitoring));
    // Retried because the counts arrive some time after the window is shown.
    QTRY_VERIFY(!monitoring->chartValues().isEmpty());

    // Closed by the person: the same window comes back to the front.
    monitoring->close();
    QVERIFY(!monitoring->isVisible());
    showActive(&menu);
    menu.MnMonitoramento->trigger();
    // The same pointer proves that closing only hid the window; a second window would mean a
    // second refresh timer and a second counting connection.
    QCOMPARE(menu.monitoringWindow(), monitoring);
    QVERIFY(QTest::qWaitForWindowActive(monitoring));
    QVERIFY(dialogs.shown().isEmpty());
}

void TestMenu::withoutConnectionCommandsSaySo_data()
{
    QTest::addColumn<QString>("item");
    // The strings are object names used by findChild(), so they have to match the names set on the
    // actions, not the captions a person sees.
    for (const char *item : {"MnEquipamentos", "MnMarcas", "MnModelos", "MnCondicoes", "MnMO",
                             "MnClientes", "MnPesquisaProdutos", "MnContasReceber",
                             "MnMonitoramento", "MnConfiguracoes"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void TestMenu::withoutConnectionCommandsSaySo()
{
    QFETCH(QString, item);
    ShellFixture shell;
    const QString clientes = shell.programFolder() + QStringLiteral("/Clientes");
    const QString contas = shell.programFolder() + QStringLiteral("/Contasreceber");
    // Both programs are present and could start, so a missing .arg file at the end can only mean
    // the menu held them back.
    writeFakeProgram(clientes, true);
    writeFakeProgram(contas, true);
    // These modules are built here and not connected; the shell only supplies the folder. The
    // auxiliary module refers to the main one, so it is declared second and destroyed first.
    TDmAssistencia dm;
    TDmAuxiliar aux(dm);
    ScriptedDialogs dialogs;
    TFMenuDV menu(dm, aux);
    menu.show();

    auto *action = menu.findChild<QAction *>(item);
    QVERIFY(action);
    // No dialog is expected. If one opens, this driver closes it, so the test fails at the ran()
    // check instead of hanging in a modal loop.
    ModalDriver never([](QWidget *modal) { modal->close(); }, 300);
    action->trigger();
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message),
             QStringList{"Sem conexão com o banco de dados."});
    // The total over all kinds is compared too, so an extra error box beside the expected message
    // is noticed.
    QCOMPARE(dialogs.shown().size(), 1);
    QVERIFY(!menu.monitoringWindow());
    // Gives a program started by mistake time to write its file; checking at once could pass too
    // early.
    QTest::qWait(300);
    QVERIFY(!never.ran());
    QVERIFY(!QFile::exists(clientes + QStringLiteral(".arg")));
    QVERIFY(!QFile::exists(contas + QStringLiteral(".arg")));
}

void TestMenu::savedTermsRenameItemsAtOnce()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.show();
    QCOMPARE(menu.MnEquipamentos->text(), QStringLiteral("Equipamento"));

    // Recorded inside the callback and checked after the dialog is gone, because a failed QVERIFY
    // in the lambda would return from the lambda only, leaving the dialog open and the test
    // running.
    bool focusOnCondition = false;
    ModalDriver driver([&](QWidget *modal) {
        auto *conf = qobject_cast<TFConf *>(modal);
        // An unexpected window is closed, so that the blocked menu command can return and the
        // later checks can report the failure.
        if (!conf) {
            modal->close();
            return;
        }
        focusOnCondition = conf->CbCondicaoInicial->hasFocus();
        replaceText(conf->EdEquipamento, QStringLiteral("Aparelhos para conserto"));
        replaceText(conf->EdMarca, QStringLiteral("Fabricante"));
        replaceText(conf->EdModelo, QStringLiteral("Variante"));
        // This choice is what puts 'B' in PESQUISAPROD, the fourth value compared at the end.
        conf->CbComFotoLateral->click();
        QTest::keyClick(conf->EdModelo, Qt::Key_F6);
    });
    // Blocks until the dialog closes, so the captions below can be compared directly after it.
    menu.MnConfiguracoesClick();
    QVERIFY(driver.ran());
    QVERIFY(focusOnCondition);
    QVERIFY(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());

    QCOMPARE(menu.MnEquipamentos->text(), QStringLiteral("Aparelhos para conserto"));
    QCOMPARE(menu.MnMarcas->text(), QStringLiteral("Fabricante"));
    // The window grows with a longer term instead of cutting its label.
    QTRY_VERIFY(menu.LbEquipamento->width() >= menu.LbEquipamento->sizeHint().width());
    QCOMPARE(menu.MnModelos->text(), QStringLiteral("Variante"));
    QCOMPARE(menu.ImMarca->toolTip(), QStringLiteral("Cadastro de Fabricante"));
    QCOMPARE(menu.ImModelo->toolTip(), QStringLiteral("Cadastro de Variante"));

    // Committed: another connection sees it.
    QCOMPARE(storedSettings(shell),
             (QStringList{"Aparelhos para conserto", "Fabricante", "Variante", "B"}));
    // The dialog's list of conditions is a dataset of the shared module, so it has to be closed
    // again once the dialog is gone.
    QVERIFY(!shell.main().QCondicao->isOpen());
}

void TestMenu::blankTermIsRefused_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QList<QPair<QString, QString>> terms{{"EdEquipamento", "Equipamento"},
                                               {"EdMarca", "Marca"},
                                               {"EdModelo", "Modelo"},
                                               {"EdNrSerie", "Nr De Série"}};
    // Each term yields two rows, one with nothing typed and one with three spaces, and both expect
    // the same message. For "Marca" that is: Informe o termo "Marca".
    for (const auto &[edit, label] : terms) {
        const QString message = QStringLiteral("Informe o termo \"%1\".").arg(label);
        QTest::addRow("%s empty", qPrintable(label)) << edit << QString() << message;
        QTest::addRow("%s blank", qPrintable(label)) << edit << QStringLiteral("   ") << message;
    }
}

void TestMenu::blankTermIsRefused()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    const QStringList before = storedSettings(shell);
    TFConf conf(shell.main());
    conf.show();
    QVERIFY(QTest::qWaitForWindowActive(&conf));
    const QMap<QString, ui::DbEdit *> edits{{"EdEquipamento", conf.EdEquipamento},
                                            {"EdMarca", conf.EdMarca},
                                            {"EdModelo", conf.EdModelo},
                                            {"EdNrSerie", conf.EdNrSerie}};
    ui::DbEdit *blank = edits.value(edit);
    // Another field also gets a valid change, to show that a refused save stores nothing at all.
    // EdMarca is used unless it is the blank one, in which case EdModelo takes its place.
    replaceText(conf.EdMarca == blank ? conf.EdModelo : conf.EdMarca, QStringLiteral("Outro"));
    replaceText(blank, typed);
    // Focus is moved away first; otherwise the check that the refusal puts it on the blank field
    // would pass without the dialog doing anything.
    conf.CbCondicaoInicial->setFocus();
    QTest::keyClick(conf.CbCondicaoInicial, Qt::Key_F6);

    QCOMPARE(dialogs.texts(), QStringList{message});
    QVERIFY(conf.isVisible());
    // The row stays in edit mode, so the other change is kept and can still be saved below.
    QVERIFY(shell.main().QConf->isEditing());
    // The typed text is left as it was: three spaces stay three spaces.
    QCOMPARE(blank->text(), typed);
    QCOMPARE(QApplication::focusWidget(), blank);
    QCOMPARE(storedSettings(shell), before);

    // Typed in, the same dialog saves.
    QTest::keyClicks(blank, QStringLiteral("Termo"));
    QTest::keyClick(blank, Qt::Key_F6);
    QVERIFY(!conf.isVisible());
    // The list still holds just the first message, so the second save went through without a new
    // one.
    QCOMPARE(dialogs.texts(), QStringList{message});
    // "Outro" was typed before the refusal, so finding it stored shows that the pending edit
    // survived until the successful save.
    QVERIFY(storedSettings(shell).contains(QStringLiteral("Outro")));
}

void TestMenu::cancelLeavesSettingsAsBefore_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Cancelar F7") << int(Qt::Key_F7);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestMenu::cancelLeavesSettingsAsBefore()
{
    QFETCH(int, key);
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    const QStringList before = storedSettings(shell);
    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.show();

    ModalDriver driver([key](QWidget *modal) {
        auto *conf = qobject_cast<TFConf *>(modal);
        if (!conf) {
            modal->close();
            return;
        }
        // Both a text and a choice are changed, so the cancel has to undo two kinds of control.
        replaceText(conf->EdEquipamento, QStringLiteral("Outro"));
        conf->CbComFoto->click();
        QTest::keyClick(conf->EdEquipamento, Qt::Key(key));
    });
    menu.MnConfiguracoesClick();
    QVERIFY(driver.ran());

    QCOMPARE(storedSettings(shell), before);
    // The open dataset is checked besides the database: a cancel that left the new value in memory
    // would still rename the menu items.
    QCOMPARE((*shell.main().QConf)["EQUIPAMENTO"].asString(), before.at(0));
    QVERIFY(!shell.main().QConf->isEditing());
    QCOMPARE(menu.MnEquipamentos->text(), before.at(0));
}

void TestMenu::siblingProgramsGetTheirArgument_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<QString>("argument");
    QTest::newRow("customers, default code")
        << "Clientes" << QString() << QString::fromLatin1(app::kDefaultLaunchCode);
    QTest::newRow("customers, configured code") << "Clientes" << "604311" << "604311";
    // Contasreceber gets "1" and not the launch code, so the two commands build their argument
    // differently.
    QTest::newRow("receivables, logged user") << "Contasreceber" << QString() << "1";
}

void TestMenu::siblingProgramsGetTheirArgument()
{
    QFETCH(QString, program);
    QFETCH(QString, storedCode);
    QFETCH(QString, argument);
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    // The code is written before the command runs. An empty storedCode writes nothing, which
    // leaves the key unset and exercises the default.
    if (!storedCode.isEmpty())
        sys::iniWrite(QStringLiteral("PROGRAMAS"), QStringLiteral("CODIGOLANCAMENTO"), storedCode);
    const QString path = shell.programFolder() + QLatin1Char('/') + program;
    writeFakeProgram(path, true);

    TFMenuDV menu(shell.main(), shell.auxiliar());
    if (program == QStringLiteral("Clientes"))
        menu.MnClientesClick();
    else
        menu.MnContasReceberClick();
    QCOMPARE(waitForArgument(path), argument);
    QVERIFY(dialogs.shown().isEmpty());
}

void TestMenu::siblingProgramFailures()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFMenuDV menu(shell.main(), shell.auxiliar());

    // No file: nothing happens.
    menu.MnClientesClick();
    menu.MnContasReceberClick();
    QVERIFY(dialogs.shown().isEmpty());

    // A file that cannot start.
    writeFakeProgram(shell.programFolder() + QStringLiteral("/Clientes"), false);
    writeFakeProgram(shell.programFolder() + QStringLiteral("/Contasreceber"), false);
    // Both files exist this time, so the silent path for a missing file no longer applies and each
    // failed start is reported by its own message.
    menu.MnClientesClick();
    menu.MnContasReceberClick();
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message),
             (QStringList{"Não foi possível abrir Cadastro de Clientes",
                          "Não foi possível abrir Contas a Receber"}));

    // A user without the right: the refusal, and the program is not started.
    dialogs.clear();
    const QString path = shell.programFolder() + QStringLiteral("/Clientes");
    // The program is made startable again, so that only the missing right can stop it.
    writeFakeProgram(path, true);
    shell.auxiliar().SelecionaUsuario(QStringLiteral("CODUSUARIO"), 2);
    menu.MnClientesClick();
    // The double spaces are part of the expected text; the comparison is exact.
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Information),
             QStringList{"Usuário não autorizado a  (Acessar)  (Clientes)"});
    QTest::qWait(300);
    QVERIFY(!QFile::exists(path + QStringLiteral(".arg")));
}

void TestMenu::siblingProgramWhenTheAccessCheckFails()
{
    ShellFixture shell;
    // The access check calls this procedure, so dropping it makes the check itself fail instead of
    // answering yes or no. It is dropped before the modules connect.
    shell.db().run(QStringLiteral("DROP PROCEDURE SPVERIFICAACESSO;"));
    shell.connectModules();
    ScriptedDialogs dialogs;
    const QString clientes = shell.programFolder() + QStringLiteral("/Clientes");
    const QString contas = shell.programFolder() + QStringLiteral("/Contasreceber");
    writeFakeProgram(clientes, true);
    writeFakeProgram(contas, true);
    shell.auxiliar().SelecionaUsuario(QStringLiteral("CODUSUARIO"), 2);

    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.MnClientes->trigger();
    menu.MnContasReceber->trigger();
    const QStringList errors = dialogs.texts(ScriptedDialogs::Kind::Error);
    // One error per command. A check that cannot be carried out counts as a refusal, so neither
    // program may start.
    QCOMPARE(errors.size(), 2);
    // The error has to carry the database's own text, recognised here by the procedure name, so
    // the person sees the cause.
    for (const QString &error : errors)
        QVERIFY2(error.contains(QStringLiteral("SPVERIFICAACESSO")), qPrintable(error));
    QTest::qWait(300);
    QVERIFY(!QFile::exists(clientes + QStringLiteral(".arg")));
    QVERIFY(!QFile::exists(contas + QStringLiteral(".arg")));
}

void TestMenu::closingTheMenuLeavesMonitoring()
{
    ShellFixture shell;
    shell.connectModules();
    // Declared before the menu, so the main window outlives it; it also becomes the parent of the
    // monitoring window.
    QMainWindow browser;
    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.setMainWindow(&browser);
    browser.show();
    showActive(&menu);
    menu.MostraMonitoracao();
    TFMonitoracao *monitoring = menu.monitoringWindow();
    QVERIFY(monitoring && monitoring->isVisible());
    // A tool window of the main window, never above every other window.
    QCOMPARE(monitoring->parentWidget(), &browser);
    QCOMPARE(monitoring->windowType(), Qt::Tool);
    QVERIFY(!(monitoring->windowFlags() & Qt::WindowStaysOnTopHint));
    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(!menu.isVisible());
    QVERIFY(monitoring->isVisible());
}

void TestMenu::twoModulePairsDoNotSeeEachOther()
{
    ShellFixture first;
    ShellFixture second;
    // The second database alone gets a different term, an equipment, a user and an open order.
    // Each is looked for below through both pairs, so a shared connection or global state would
    // show up as a match on the wrong side.
    second.db().run(QStringLiteral(
        "UPDATE CONFASSISTENCIA SET EQUIPAMENTO = 'Aparelho';"
        "INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) VALUES (90, 'Só no segundo');"
        "INSERT INTO USUARIOS (CODUSUARIO, LOGIN, ACESSOTOTAL) VALUES (90, 'segundo', 'S');"
        "INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, DATAABERTURA, FINALIZADA, CODFILIAL) "
        "VALUES (9001, 1, 7, CURRENT_DATE, 'N', 1);"));
    first.connectModules();
    second.connectModules();
    ScriptedDialogs dialogs;
    TFMenuDV firstMenu(first.main(), first.auxiliar());
    TFMenuDV secondMenu(second.main(), second.auxiliar());
    firstMenu.show();
    secondMenu.show();
    QCOMPARE(firstMenu.MnEquipamentos->text(), QStringLiteral("Equipamento"));
    QCOMPARE(secondMenu.MnEquipamentos->text(), QStringLiteral("Aparelho"));

    // Each catalog opened from a menu lists its own database.
    const auto equipmentListed = [](TFMenuDV &menu) {
        QStringList listed;
        ModalDriver driver(closing([&listed](QWidget *modal) {
            auto *search = qobject_cast<TFPesqEquipamento *>(modal);
            QVERIFY(search);
            listed = gridColumn(search->panel()->grid(), 1);
            search->reject();
        }));
        menu.MnEquipamentosClick();
        return listed;
    };
    QVERIFY(!equipmentListed(firstMenu).contains(QStringLiteral("Só no segundo")));
    QVERIFY(equipmentListed(secondMenu).contains(QStringLiteral("Só no segundo")));

    firstMenu.MostraMonitoracao();
    secondMenu.MostraMonitoracao();
    // Both charts have to be filled before they are compared, since each window counts on its own.
    QTRY_VERIFY(!firstMenu.monitoringWindow()->chartValues().isEmpty()
                && !secondMenu.monitoringWindow()->chartValues().isEmpty());
    // Returns 0 for a condition that is not in the chart, so the comparison below holds even if
    // the first database has no open order in that condition.
    const auto openIn = [](TFMenuDV &menu, const QString &condition) {
        for (const auto &[name, count] : menu.monitoringWindow()->chartValues()) {
            if (name == condition)
                return count;
        }
        return 0;
    };
    // The extra one is order 9001, inserted above as not finished. Comparing with the first chart
    // avoids a fixed number that would depend on the sample data.
    QCOMPARE(openIn(secondMenu, QStringLiteral("Sem conserto")),
             openIn(firstMenu, QStringLiteral("Sem conserto")) + 1);

    // Settings saved through the second menu stay in the second database.
    ModalDriver driver(closing([](QWidget *modal) {
        auto *conf = qobject_cast<TFConf *>(modal);
        QVERIFY(conf);
        replaceText(conf->EdMarca, QStringLiteral("Fabricante"));
        QTest::keyClick(conf->EdMarca, Qt::Key_F6);
    }));
    secondMenu.MnConfiguracoesClick();
    QVERIFY(driver.ran());
    QCOMPARE(secondMenu.MnMarcas->text(), QStringLiteral("Fabricante"));
    // The first menu reads its terms again before the check; otherwise an old caption could hide a
    // change that had leaked into its module.
    firstMenu.AplicaTermos();
    QCOMPARE(firstMenu.MnMarcas->text(), QStringLiteral("Marca"));
    QCOMPARE(storedSettings(first).at(1), QStringLiteral("Marca"));
    QCOMPARE(storedSettings(second).at(1), QStringLiteral("Fabricante"));

    // A login knows the users of its own module only.
    TFLogin firstLogin(first.auxiliar());
    TFLogin secondLogin(second.auxiliar());
    for (TFLogin *login : {&firstLogin, &secondLogin}) {
        login->EdLogin->setText(QStringLiteral("segundo"));
        QTest::keyClick(login->EdLogin, Qt::Key_Return);
    }
    // The same login name is unknown to the first module, while the second accepts it and reports
    // user 90.
    QCOMPARE(firstLogin.LbAjuda->text(), QStringLiteral("Usuário não cadastrado"));
    QCOMPARE(secondLogin.LbAjuda->text(), QStringLiteral("Digite o usuário e pressione enter"));
    QCOMPARE(second.auxiliar().codUsuarioLogado().toInt(), 90);
    QVERIFY(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
}

void TestMenu::captionKeysClickTheirButtons()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    // TFRegistra gets an ini file of its own, apart from the one the shell uses. The factories
    // hold references to it and to the shell, so both are declared before them.
    sys::IniFile ini(shell.folder() + QStringLiteral("/outro.ini"));
    const QList<std::function<QWidget *()>> windows{
        [&shell] { return new TFConf(shell.main()); },
        [&shell] { return new TFLogin(shell.auxiliar()); },
        [&ini] { return new TFRegistra(ini); }};
    // The helper returns the keys that failed to click their button. Joining them and comparing
    // with an empty string makes a failure print the offending keys instead of only a count.
    for (const auto &make : windows)
        QCOMPARE(captionKeysNotClicking(make).join(u'|'), QString());
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; without that include the test does not link.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
