/*
 * Drives the print commands of the order browser and of the order editor, and checks which print
 * window each one opens and for which order. A Shop gives each case a program folder with the
 * report templates and connected data modules; the windows under test are built on that. Commands
 * run through openedBy, which arms a ModalDriver first, lets the command block in its modal
 * window, notes the window's type and order number, and closes it. Message boxes go to the
 * scripted dialogs, so a case can also check that none, or exactly one, appeared.
 */
#include "app/ShellFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "orders/ActionDock.h"
#include "orders/OrderSearch.h"
#include "orders/UOs.h"
#include "orders/UPesqOs.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "reports/UBuilder.h"
#include "reports/UImprimeEtiqueta.h"
#include "reports/UImprimeParcelas.h"
#include "reports/URelOS.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

/// The print commands of the browser and the editor's label button, on the
/// demo shop with the templates folder an installation has.
class TestPrintCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void browserMenuKeyAndDock();
    void emptyListSaysSo();
    void editorLabelPrintsWhatTheEditorShows();
};

namespace {

struct Shop
{
    // The folder is made first because QFile::copy does not create directories, and the modules
    // connect once the templates are there.
    Shop()
    {
        const QDir repository(QStringLiteral(DORVANE_BASE_TEMPLATES));
        const QString folder = shell.programFolder() + QStringLiteral("/Relatorios");
        QDir().mkpath(folder);
        for (const QString &name : repository.entryList(QDir::Files))
            QFile::copy(repository.filePath(name), folder + QLatin1Char('/') + name);
        shell.connectModules();
    }

    ShellFixture shell;
    // Holds the answers queued for questions and records the texts shown, which the cases compare.
    ScriptedDialogs dialogs;
};

/// The dock's buttons from left to right, as the dock shows them.
QList<QToolButton *> dockButtons(ActionDock *dock)
{
    // findChildren returns the buttons in object-tree order, which need not be the order on
    // screen, so they are sorted by x. The positions mean something once the dock has been laid
    // out, so show the window before calling this.
    QList<QToolButton *> buttons = dock->findChildren<QToolButton *>();
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton *a, QToolButton *b) { return a->x() < b->x(); });
    return buttons;
}

QStringList dockCaptions(ActionDock *dock)
{
    QStringList captions;
    for (QToolButton *button : dockButtons(dock))
        captions << button->text();
    return captions;
}

/// Runs \a command and returns what the modal print window said of itself
/// ("TFRelOS 5"), closing it with Esc.
QString openedBy(const std::function<void()> &command)
{
    // Stays empty when no modal window came up, and also when one came up that is none of the
    // three print windows.
    QString opened;
    // The driver has to exist before the command runs, because the command returns after its modal
    // window has closed.
    ModalDriver driver(closing([&](QWidget *modal) {
        if (auto form = qobject_cast<TFRelOS *>(modal))
            opened = QStringLiteral("TFRelOS %1").arg(form->codOs());
        else if (auto form = qobject_cast<TFImprimeParcelas *>(modal))
            opened = QStringLiteral("TFImprimeParcelas %1").arg(form->codOs());
        else if (auto form = qobject_cast<TFImprimeEtiqueta *>(modal))
            opened = QStringLiteral("TFImprimeEtiqueta %1").arg(form->codOs());
        QTest::keyClick(modal, Qt::Key_Escape);
    }));
    command();
    return driver.ran() ? opened : QString();
}

} // namespace

void TestPrintCommands::browserMenuKeyAndDock()
{
    Shop shop;
    TFPesqOs browser(shop.shell.main(), shop.shell.auxiliar());
    showActive(&browser);

    QStringList items;
    for (QAction *action : browser.PopupMenu->actions())
        items << action->text();
    // The position is reused below to trigger the entries themselves. The check for more than zero
    // rejects both a missing entry (-1) and one at the very top of the menu.
    const qsizetype print = items.indexOf(QStringLiteral("Imprimir\tCtrl+P"));
    QVERIFY2(print > 0, qPrintable(items.join(u'|')));
    QCOMPARE(items.mid(print, 3),
             (QStringList{QStringLiteral("Imprimir\tCtrl+P"), QStringLiteral("Imprimir Parcelas"),
                          QStringLiteral("Informações sobre o Cliente\tCtrl+I")}));
    const QStringList dock = dockCaptions(browser.Dock);
    QCOMPARE(dock.mid(0, 2),
             (QStringList{QStringLiteral("Imprimir OS"), QStringLiteral("Imprimir Parcelas")}));
    QCOMPARE(dock.last(), QStringLiteral("Sair"));

    // The browser opens on its last open order.
    QCOMPARE(openedBy([&] { QTest::keyClick(browser.Grid, Qt::Key_P, Qt::ControlModifier); }),
             QStringLiteral("TFRelOS 5"));
    // Once closed, the report window must be gone altogether: no current builder is left, and no
    // hidden child stays with the browser.
    QCOMPARE(TFBuilder::FBuilder(), nullptr);
    QVERIFY(browser.findChildren<TFRelOS *>().isEmpty());

    // Moving from order 5 to order 6 shows that the commands follow the current row and not the
    // order first printed.
    browser.Pesquisa(orders::OrderSearch::none());
    QVERIFY(browser.LocalizaOs(6));
    QCOMPARE(openedBy([&] { browser.PopupMenu->actions().at(print)->trigger(); }),
             QStringLiteral("TFRelOS 6"));
    QCOMPARE(openedBy([&] { browser.PopupMenu->actions().at(print + 1)->trigger(); }),
             QStringLiteral("TFImprimeParcelas 6"));
    // Positions 0 and 1 are the two print buttons whose captions were compared above.
    const QList<QToolButton *> buttons = dockButtons(browser.Dock);
    QCOMPARE(openedBy([&] { buttons.at(0)->click(); }), QStringLiteral("TFRelOS 6"));
    QCOMPARE(openedBy([&] { buttons.at(1)->click(); }), QStringLiteral("TFImprimeParcelas 6"));
    QVERIFY(browser.findChildren<TFImprimeParcelas *>().isEmpty());
    QCOMPARE(shop.dialogs.shown().size(), 0);
}

void TestPrintCommands::emptyListSaysSo()
{
    Shop shop;
    TFPesqOs browser(shop.shell.main(), shop.shell.auxiliar());
    showActive(&browser);
    browser.PesquisaCliente(999);
    QVERIFY(browser.QPesqOS->isEmpty());
    for (QToolButton *button : dockButtons(browser.Dock).mid(0, 2)) {
        // Without this the second button's check would also see the first button's message.
        shop.dialogs.clear();
        // An empty result means that no print window opened for the empty list.
        QCOMPARE(openedBy([&] { button->click(); }), QString());
        QCOMPARE(shop.dialogs.texts(ScriptedDialogs::Kind::Message),
                 QStringList{QStringLiteral("Escolha na lista a O.S. que deseja imprimir.")});
    }
}

void TestPrintCommands::editorLabelPrintsWhatTheEditorShows()
{
    Shop shop;
    TDmAssistencia &dm = shop.shell.main();
    dm.AbreOs(6);
    dm.QOs->edit();
    TFOs editor(dm, shop.shell.auxiliar());
    showActive(&editor);
    (*dm.QOs)[QStringLiteral("NRSERIE")].setValue(QStringLiteral("TROCADO-01"));

    auto button = editor.findChild<QPushButton *>(QStringLiteral("BtnEtiqueta"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Imprimir Etiqueta"));
    QString serial;
    // The serial number is copied out while the label window is still up, after PreparaRelatorio;
    // the comparison waits until the click has returned.
    ModalDriver driver(closing([&](QWidget *modal) {
        auto label = qobject_cast<TFImprimeEtiqueta *>(modal);
        QVERIFY(label);
        QCOMPARE(label->codOs(), 6);
        label->PreparaRelatorio();
        serial = (*label->builder().QMaster)[QStringLiteral("NRSERIE")].asString();
        QTest::keyClick(modal, Qt::Key_Escape);
    }));
    button->click();
    QVERIFY(driver.ran());
    QCOMPARE(serial, QStringLiteral("TROCADO-01"));
    // Printing must neither post nor cancel the edit in progress.
    QVERIFY(dm.QOs->isEditing());

    // Cancelling the editor undoes the order's work, what the label read included.
    shop.dialogs.answerYes();
    editor.BtnCancelarClick();
    // The order is opened anew so that the comparison reads the stored serial number and not what
    // was left in the editor.
    dm.AbreOs(6);
    QCOMPARE((*dm.QOs)[QStringLiteral("NRSERIE")].asString(), QStringLiteral("VXB14-55102"));
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
