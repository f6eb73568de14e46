/*
 * Checks that the order editor and the order list open inside the screen they belong to, on a
 * simulated desk of two screens. The screens are described in a JSON file that Qt's offscreen
 * platform reads at start-up, so initMain writes it before the application object exists. Each
 * case then begins with an empty ini file, puts a window on one of the screens, and compares its
 * geometry and the visibility of its parts. The list is also tried with a stored place that does
 * not fit, and maximised and restored.
 */
#include "support/OrdersFixture.h"
#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "orders/UOs.h"
#include "orders/UPesqOs.h"
#include "platform/system/IniFile.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbMemo.h"

#include <QDir>
#include <QHeaderView>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// The desk's two screens: a small notebook's and a wide monitor beside it.
const char *const kScreens = R"({"screens": [
    {"name": "1024x600", "x": 0, "y": 0, "width": 1024, "height": 600,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "1920x1080", "x": 1024, "y": 0, "width": 1920, "height": 1080,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Returns null for an unknown name. The cases use the result unchecked, relying on initTestCase
// having found both screens.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

/// True when \a widget is shown whole inside its window.
bool wholeInside(const QWidget *widget)
{
    // The position is translated to window coordinates before the comparison. A widget 200 wide at
    // x 900 in a window 1024 wide ends at 1100, so it does not count as whole.
    const QRect shown(widget->mapTo(widget->window(), QPoint()), widget->size());
    return widget->isVisible() && widget->window()->rect().contains(shown);
}

} // namespace

/// The editor and the list on a 1024×600 and a 1920×1080 screen: every window
/// opens inside the screen it is on, usable there, and the borderless list
/// grows with the screen and can be maximised.
class TestScreenFit : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application, the last moment at which the choice
    // of platform still has an effect.
    static void initMain();

private Q_SLOTS:
    void initTestCase();
    void init();
    void editorFitsTheScreen_data();
    void editorFitsTheScreen();
    void listFitsTheScreen_data();
    void listFitsTheScreen();
    void listMaximisesWithoutAFrame();

private:
    QTemporaryDir m_dir;
};

void TestScreenFit::initMain()
{
    // The process number keeps test programs running at the same time from overwriting each
    // other's file.
    const QString path = QDir::temp().filePath(
        QStringLiteral("dorvane-screens-%1.json").arg(QCoreApplication::applicationPid()));
    // The file is flushed and closed when this object goes out of scope, which is before the
    // application starts and reads it.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kScreens);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

void TestScreenFit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // If the screen description was not written or not understood, the run stops here instead of
    // at a null screen later.
    QVERIFY(screenNamed(QStringLiteral("1024x600")));
    QVERIFY(screenNamed(QStringLiteral("1920x1080")));
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

void TestScreenFit::init()
{
    // Every case starts with no window place kept.
    const QString ini = m_dir.filePath(QStringLiteral("VELMARO.Ini"));
    // Removing the file and creating it again leaves an empty one, so a place stored by an earlier
    // case cannot decide where the next window opens.
    QFile::remove(ini);
    QFile(ini).open(QIODevice::WriteOnly);
    qputenv("VELMARO_INI", ini.toLocal8Bit());
}

void TestScreenFit::editorFitsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("1024x600") << QStringLiteral("1024x600");
    QTest::newRow("1920x1080") << QStringLiteral("1920x1080");
}

void TestScreenFit::editorFitsTheScreen()
{
    QFETCH(QString, screen);
    QScreen *target = screenNamed(screen);
    const QRect area = target->availableGeometry();
    OrdersFixture f;
    // The editor gets a parent window on the target screen, so the test can tell whether it opens
    // there. On the wide screen, which starts at x 1024, the parent stands at x 1044.
    QWidget owner;
    owner.setScreen(target);
    owner.setGeometry(QRect(area.topLeft() + QPoint(20, 40), QSize(300, 200)));
    owner.show();
    f.openExisting(20);
    TFOs editor(f.dm, *f.aux, &owner);
    showActive(&editor);
    // The geometry may settle some events after the window is shown, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(area.contains(editor.frameGeometry()));
    QCOMPARE(editor.screen(), target);
    QVERIFY(!saveScreenshot(&editor, QStringLiteral("orders_editor_") + screen).isEmpty());
    for (QPushButton *button : {editor.btnFaturar(), editor.btnGravar(), editor.btnCancelar()})
        QVERIFY2(wholeInside(button), qPrintable(button->objectName()));
    // The lines keep the room of several rows before the description gets any.
    ui::DbGrid *lines = editor.gridItens();
    QVERIFY(wholeInside(lines));
    // Five rows of the default height must fit: with rows of 24 pixels the viewport needs at least
    // 120.
    QVERIFY2(lines->viewport()->height() >= 5 * lines->verticalHeader()->defaultSectionSize(),
             qPrintable(QString::number(lines->viewport()->height())));
    QVERIFY(lines->height() >= editor.memoDescricao()->height());
    QVERIFY(wholeInside(editor.memoDescricao()));
    // The answer is queued beforehand, since leaving the editor may ask a question.
    f.dialogs.answerYes();
    editor.reject();
}

void TestScreenFit::listFitsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QSize>("size");
    // On the wide screen the expected size is 85 percent of each side: 1632 of 1920 and 918 of
    // 1080. The same share of the small screen would be about 870×510, but there 1000×600 is
    // expected.
    QTest::newRow("1024x600") << QStringLiteral("1024x600") << QString() << QSize(1000, 600);
    QTest::newRow("1920x1080") << QStringLiteral("1920x1080") << QString() << QSize(1632, 918);
    // A stored size of 2500×1500 at 3000,2000 must come down to the whole of the small screen.
    QTest::newRow("kept larger than the screen, off it")
        << QStringLiteral("1024x600") << QStringLiteral("3000 2000 2500 1500")
        << QSize(1024, 600);
}

void TestScreenFit::listFitsTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, kept);
    QFETCH(QSize, size);
    // The stored place is written before the browser is built, in the order left, top, width,
    // height.
    if (!kept.isEmpty()) {
        const QStringList values = kept.split(QLatin1Char(' '));
        sys::IniFile ini(sys::iniFilePath());
        ini.writeString(QStringLiteral("MARGEM"), QStringLiteral("FPesqOs"), values.at(0));
        ini.writeString(QStringLiteral("TOPO"), QStringLiteral("FPesqOs"), values.at(1));
        ini.writeString(QStringLiteral("LARGURA"), QStringLiteral("FPesqOs"), values.at(2));
        ini.writeString(QStringLiteral("ALTURA"), QStringLiteral("FPesqOs"), values.at(3));
    }
    QScreen *target = screenNamed(screen);
    const QRect area = target->availableGeometry();
    OrdersFixture f;
    TFPesqOs browser(f.dm, *f.aux);
    // The screen is chosen before the window is first shown, so that the opening size is worked
    // out for that screen.
    browser.setScreen(target);
    showActive(&browser);
    QCOMPARE(browser.size(), size);
    QVERIFY(area.contains(browser.frameGeometry()));
    // Centring is expected just for a window without a stored place.
    if (kept.isEmpty())
        QCOMPARE(browser.frameGeometry().center(), area.center());
    QVERIFY(wholeInside(browser.Grid));
    if (kept.isEmpty())
        QVERIFY(!saveScreenshot(&browser, QStringLiteral("orders_lista_") + screen).isEmpty());
    f.dialogs.answerYes();
    browser.close();
}

void TestScreenFit::listMaximisesWithoutAFrame()
{
    OrdersFixture f;
    TFPesqOs browser(f.dm, *f.aux);
    browser.setScreen(screenNamed(QStringLiteral("1024x600")));
    showActive(&browser);
    // The corner grip enlarges it as a frame would.
    const QSizeGrip *grip = browser.statusBar()->findChild<QSizeGrip *>();
    QVERIFY(grip && grip->isVisible());
    QTest::keyClick(browser.Grid, Qt::Key_F12);
    QTRY_VERIFY(browser.isMaximized());
    // Maximising must not bring back a system frame.
    QVERIFY(browser.windowFlags() & Qt::FramelessWindowHint);

    QWidget *heading = browser.findChild<QWidget *>(QStringLiteral("LbTitulo"));
    QVERIFY(heading);
    QTest::mouseDClick(heading, Qt::LeftButton);
    QTRY_VERIFY(!browser.isMaximized());
    // A double click on the heading has to restore the size the list had before F12, not merely
    // leave the maximised state.
    QCOMPARE(browser.size(), QSize(1000, 600));
    f.dialogs.answerYes();
    browser.close();
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
