/*
 * Tests the TFMonitoracao window, which counts open orders by condition and shows them as a bar
 * chart and a grid, refreshed by a timer. Counting runs in the background on a connection of its
 * own, so tests wait with the QTRY macros and compare against queries made over a separate
 * connection. Tests that need another counting statement replace the SQL of QOsSituacao before the
 * window is built. Calling TimerAtualizaTimer() stands for a tick of the clock and saves waiting
 * for the interval. The remaining tests cover where the window is placed and what it stores in the
 * ini file and the grid layout file.
 */
#include "app/ShellFixture.h"
#include "support/ScriptedDialogs.h"

#include "app/UMenuDV.h"
#include "app/UMonitoracao.h"
#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/GridLayout.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

class TestMonitoracao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsFollowTheDatabaseOnEveryRefresh();
    void aFailedRefreshIsShownOnceAndTheClockGoesOn();
    void closingWhileACountRunsEndsIt();
    void defaultPlacement_data();
    void defaultPlacement();
    void sitsBesideTheMenuWithoutStoredPlace();
    void keepsPlaceSizeAndColumns();
};

namespace {

using Counts = QList<QPair<QString, int>>;

// Works out the expected counts independently of the window, on a new connection that sees
// committed rows only. Conditions without an open order do not appear. Lists are compared in
// order, so the chart has to show the rows in the order this query returns them.
Counts countsInDatabase(ShellFixture &shell)
{
    auto attachment = shell.db().connectAgain();
    fb::Transaction transaction(*attachment);
    transaction.start();
    fb::Statement select(transaction,
                         QStringLiteral("SELECT C.DESCRICAO, COUNT(*) FROM OS O "
                                        "JOIN CONDICAO C ON C.CODCONDICAO = O.CODCONDICAO "
                                        "WHERE O.FINALIZADA = 'N' GROUP BY C.DESCRICAO"));
    select.execute();
    Counts counts;
    while (select.fetch())
        counts.append({select.value(0).toString().trimmed(), select.value(1).toInt()});
    return counts;
}

/// Statements with this text running now on any connection, as the engine
/// itself lists them.
int countsRunning(ShellFixture &shell, const QString &sql)
{
    // Firebird fixes the monitoring tables at their first read in a transaction, so polling needs
    // a new transaction on each call. The match is on the exact statement text, so this query does
    // not count itself.
    auto attachment = shell.db().connectAgain();
    fb::Transaction transaction(*attachment);
    transaction.start();
    return fb::selectValue(transaction,
                           QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS "
                                          "WHERE MON$STATE = 1 AND MON$SQL_TEXT = :SQL"),
                           {{QStringLiteral("SQL"), sql}})
        .toInt();
}

int countOf(const Counts &counts, const QString &description)
{
    for (const auto &[name, count] : counts) {
        if (name == description)
            return count;
    }
    // A condition without open orders is missing from the list, so absence means zero.
    return 0;
}

// Pairs the names from chartValues() with the numbers of the drawn bars, so a chart that differs
// from the window's own values is noticed. Anything but one bar series gives an empty or
// incomplete list, which fails the caller's comparison.
Counts chartCounts(const TFMonitoracao &window)
{
    Counts counts;
    const QList<QAbstractSeries *> series = window.ChartSituacao->chart()->series();
    if (series.size() != 1)
        return counts;
    auto *bars = qobject_cast<QAbstractBarSeries *>(series.first());
    const QBarSet *set = bars ? bars->barSets().value(0) : nullptr;
    const Counts values = window.chartValues();
    // The first row is the top bar, the last one in the set.
    for (int i = 0; set && i < set->count(); ++i)
        counts.append({values.value(i).first, int(set->at(set->count() - 1 - i))});
    return counts;
}

/// Notes whether the refresh timer runs while each error box is up.
class TimerWatchingDialogs : public ScriptedDialogs
{
public:
    // Not owned, and null until the test has built its window; an error shown before that is
    // recorded as "not running".
    QTimer *timer = nullptr;
    QList<bool> runningDuringError;

    void error(const QString &text) override
    {
        // The state is noted before the base class handles the text, that is, at the moment the
        // box would appear.
        runningDuringError.append(timer && timer->isActive());
        ScriptedDialogs::error(text);
    }
};

} // namespace

void TestMonitoracao::countsFollowTheDatabaseOnEveryRefresh()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFMonitoracao window(shell.auxiliar(), nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Monitoramento"));
    // The interval is in milliseconds, so the clock ticks every ten seconds.
    QCOMPARE(window.TimerAtualiza->interval(), 10000);
    QVERIFY(window.TimerAtualiza->isActive());

    const Counts before = countsInDatabase(shell);
    QVERIFY(!before.isEmpty());
    // The window is not shown and no tick is forced, so the first count has to start when the
    // window is built.
    QTRY_COMPARE(window.chartValues(), before);
    QCOMPARE(chartCounts(window), before);
    QCOMPARE(window.GridSituacao->model()->rowCount(), before.size());

    // A new open order saved in "Sem conserto" through the main module, and
    // one closed order elsewhere.
    TDmAssistencia &dm = shell.main();
    dm.AbreNovaOs();
    (*dm.QOs)[QStringLiteral("CODCLIENTE")].setValue(1);
    (*dm.QOs)[QStringLiteral("CODCONDICAO")].setValue(7);
    dm.QOs->post();
    // Makes the order visible to the counting connection while keeping the module's transaction
    // context, so its open datasets stay usable.
    dm.TsAssistencia().commitRetaining();
    // FINALIZADA 'S' marks this order as closed, so it must not raise any count.
    shell.db().run(QStringLiteral(
        "INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, DATAABERTURA, FINALIZADA, CODFILIAL) "
        "VALUES (9003, 1, 1, CURRENT_DATE, 'S', 1);"));
    const Counts expected = countsInDatabase(shell);
    QCOMPARE(countOf(expected, QStringLiteral("Sem conserto")),
             countOf(before, QStringLiteral("Sem conserto")) + 1);
    QCOMPARE(countOf(expected, QStringLiteral("Aguardando orçamento")),
             countOf(before, QStringLiteral("Aguardando orçamento")));
    // The last count stays on show until the new one comes.
    window.TimerAtualizaTimer();
    // These two checks run before control returns to the event loop, so the new result cannot have
    // been delivered yet.
    QVERIFY(window.isCounting());
    QCOMPARE(window.chartValues(), before);
    QTRY_COMPARE(window.chartValues(), expected);
    QCOMPARE(chartCounts(window), expected);
    QVERIFY(dialogs.shown().isEmpty());
}

void TestMonitoracao::aFailedRefreshIsShownOnceAndTheClockGoesOn()
{
    ShellFixture shell;
    // The table gives the test full control over the result: 10 / 2 shows 5, a zero makes the
    // statement fail, and 10 / 5 shows 2.
    shell.db().run(QStringLiteral("CREATE TABLE SITUACAO (DESCRICAO VARCHAR(30), N INTEGER);"
                                  "INSERT INTO SITUACAO VALUES ('Em análise', 2);"));
    shell.connectModules();
    // The count divides by N: a zero makes the database refuse the refresh.
    shell.auxiliar().QOsSituacao->setSql(
        {QStringLiteral("SELECT DESCRICAO, 10 / N AS QTD FROM SITUACAO")});
    TimerWatchingDialogs dialogs;
    TFMonitoracao window(shell.auxiliar(), nullptr);
    // Set after the window exists and before the failing refresh, so the dialog can look at the
    // right timer.
    dialogs.timer = window.TimerAtualiza;
    QTRY_COMPARE(window.chartValues(), (Counts{{QStringLiteral("Em análise"), 5}}));

    shell.db().run(QStringLiteral("UPDATE SITUACAO SET N = 0;"));
    window.TimerAtualizaTimer();
    QTRY_COMPARE(dialogs.texts(ScriptedDialogs::Kind::Error).size(), 1);
    QVERIFY2(dialogs.lastText().contains(QStringLiteral("divide by zero")),
             qPrintable(dialogs.lastText()));
    // The timer has to stand still while the box is up; ticks during that time could fail again
    // and pile up more boxes. Afterwards it has to be running.
    QCOMPARE(dialogs.runningDuringError, QList<bool>{false});
    QVERIFY(window.TimerAtualiza->isActive());
    // After a failure the old value is removed, so the chart does not pass off an outdated count
    // as current.
    QVERIFY(window.chartValues().isEmpty());

    // The failed count's connection is gone; the next one connects again.
    shell.db().run(QStringLiteral("UPDATE SITUACAO SET N = 5;"));
    window.TimerAtualizaTimer();
    QTRY_COMPARE(window.chartValues(), (Counts{{QStringLiteral("Em análise"), 2}}));
    // Still the one box from the failed refresh: the recovery adds no message.
    QCOMPARE(dialogs.shown().size(), 1);
}

void TestMonitoracao::closingWhileACountRunsEndsIt()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    // Hours of counting, unless it is cancelled.
    const QString endless = QStringLiteral(
        "SELECT 'Sem fim' AS DESCRICAO, COUNT(*) AS QTD "
        "FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D");
    shell.auxiliar().QOsSituacao->setSql({endless});
    // Held by pointer so the test can destroy the window at a chosen moment while the count is
    // still running.
    auto window = std::make_unique<TFMonitoracao>(shell.auxiliar(), nullptr);
    window->show();
    // Waits until the server itself reports the statement; isCounting() alone would not prove that
    // it had reached the engine.
    QTRY_COMPARE(countsRunning(shell, endless), 1);
    QVERIFY(window->isCounting());

    // The clock does not start a second count over the running one.
    window->TimerAtualizaTimer();
    QCOMPARE(countsRunning(shell, endless), 1);
    QVERIFY(window->chartValues().isEmpty());

    window.reset();
    // Checked without a retry: the destructor may return only after the running statement has
    // ended.
    QCOMPARE(countsRunning(shell, endless), 0);
    QVERIFY(dialogs.shown().isEmpty());
}

void TestMonitoracao::defaultPlacement_data()
{
    QTest::addColumn<QRect>("menu");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("ownHeight");
    QTest::addColumn<QPoint>("expected");
    // The left edge is menu x + menu width + 10, and the top is screen height - own height - 35.
    // Here 50 + 400 + 10 = 460 and 768 - 240 - 35 = 493.
    QTest::newRow("menu at 50,50") << QRect(50, 50, 400, 200) << 768 << 240 << QPoint(460, 493);
    // A second set of numbers rules out fixed values: 300 + 520 + 10 = 830 and 1080 - 300 - 35 =
    // 745. The menu's y and height play no part.
    QTest::newRow("menu elsewhere") << QRect(300, 10, 520, 180) << 1080 << 300 << QPoint(830, 745);
}

void TestMonitoracao::defaultPlacement()
{
    QFETCH(QRect, menu);
    QFETCH(int, screenHeight);
    QFETCH(int, ownHeight);
    QFETCH(QPoint, expected);
    QCOMPARE(TFMonitoracao::defaultPlacement(menu, screenHeight, ownHeight), expected);
}

void TestMonitoracao::sitsBesideTheMenuWithoutStoredPlace()
{
    ShellFixture shell;
    shell.connectModules();
    TFMenuDV menu(shell.main(), shell.auxiliar());
    menu.show();
    TFMonitoracao window(shell.auxiliar(), &menu);
    window.show();
    // The frame geometry includes the window border and title bar, so the gap of 10 is measured
    // from the visible edge of the menu.
    const QRect menuFrame = menu.frameGeometry();
    QCOMPARE(window.pos().x(), menuFrame.x() + menuFrame.width() + 10);
    QCOMPARE(window.pos().y(),
             window.screen()->geometry().height() - window.frameGeometry().height() - 35);
}

void TestMonitoracao::keepsPlaceSizeAndColumns()
{
    ShellFixture shell;
    shell.connectModules();
    const QString layoutFile =
        ui::gridLayoutPath(QStringLiteral("FMonitoracao"), QStringLiteral("GridSituacao"));
    {
        // The window is not closed explicitly; leaving the scope destroys it, and by then its
        // place, size and column widths have to be stored.
        TFMonitoracao window(shell.auxiliar(), nullptr);
        window.show();
        window.move(120, 90);
        window.resize(610, 280);
        window.GridSituacao->setColumnWidth(0, 173);
    }
    sys::IniFile ini(shell.iniPath());
    // TOPO is the vertical and MARGEM the horizontal position, so move(120, 90) gives 90 and 120.
    QCOMPARE(ini.readInt("TOPO", "FMonitoracao"), 90);
    QCOMPARE(ini.readInt("MARGEM", "FMonitoracao"), 120);
    QCOMPARE(ini.readInt("LARGURA", "FMonitoracao"), 610);
    QCOMPARE(ini.readInt("ALTURA", "FMonitoracao"), 280);
    QVERIFY(QFile::exists(layoutFile));

    TFMonitoracao again(shell.auxiliar(), nullptr);
    again.show();
    QCOMPARE(again.pos(), QPoint(120, 90));
    QCOMPARE(again.size(), QSize(610, 280));
    // The column width comes back through the layout file and not the ini file, so 173 here shows
    // that the file was read as well as written.
    const QVector<data::GridColumn> columns = again.GridSituacao->columns();
    QCOMPARE(columns.size(), 2);
    QCOMPARE(columns.at(0).fieldName, QStringLiteral("DESCRICAO"));
    QCOMPARE(columns.at(0).title, QStringLiteral("Situação"));
    QCOMPARE(columns.at(0).width, 173);
    QCOMPARE(columns.at(1).fieldName, QStringLiteral("QTD"));
}

QTEST_MAIN(TestMonitoracao)
#include "tst_monitoracao.moc"
