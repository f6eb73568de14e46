/*
 * Opens a 5000-row table from its end and checks which rows are held after moving, locating,
 * counting, refreshing and scrolling a grid. The openAtEnd() helper gives the dataset its last key
 * window and a callback that names the window before it, until the keys run out. The dataset calls
 * back when it needs more rows, and new rows go in front of those held, so record numbers shift
 * while the current record stays. Each test works on its own freshly filled database.
 */
#include "support/TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/fb/Attachment.h"
#include "platform/ui/DbGrid.h"

#include <QScrollBar>
#include <QtTest>

#include <optional>

using namespace data;

/// A dataset opened at the end of its result: the last window first, the
/// windows before read only when asked for, by locate(), first(), a count or a
/// grid scrolled to its top.
class TstDatasetAtEnd : public QObject
{
    Q_OBJECT

private:
    std::optional<TestDatabase> m_db;
    // Counts calls of the window callback, the final one that returns nothing included. The first
    // window is passed in directly and is not counted.
    int m_windowsAsked = 0;

    /// Rows 1..count of a table, read in windows of \a width keys from the top.
    void openAtEnd(Dataset &ds, int count, int width, int minimumRows)
    {
        // The range is open below and closed above, so neighbouring windows share a bound without
        // repeating or losing a row: 4960 belongs to the window 4920..4960 and not to 4960..5000.
        ds.setSql({QStringLiteral("SELECT N, 'Linha ' || N AS NOME FROM NUMEROS"),
                   QStringLiteral("WHERE N > :DE AND N <= :ATE"), QStringLiteral("ORDER BY N")});
        // Lower bound of the earliest window handed out so far. It is shared because the dataset
        // may call back long after this helper has returned; with count 5000 and width 40 it
        // starts at 4960.
        auto below = std::make_shared<int>(count - width);
        m_windowsAsked = 0;
        ds.openAtEnd({{QStringLiteral("DE"), *below}, {QStringLiteral("ATE"), count}},
                     [this, below, width](Dataset &) -> std::optional<QVariantMap> {
                         ++m_windowsAsked;
                         // Key 1 is the lowest, so a bound of 0 means nothing lies before. No
                         // value tells the dataset that the start is reached.
                         if (*below <= 0)
                             return std::nullopt;
                         const QVariantMap window{{QStringLiteral("DE"), *below - width},
                                                  {QStringLiteral("ATE"), *below}};
                         *below -= width;
                         // The bound has already moved down by one width, so the next call
                         // continues directly below this window.
                         return window;
                     },
                     minimumRows);
    }

    static QList<int> heldNumbers(const Dataset &ds)
    {
        // The loop stops at fetchedCount(), so the list shows the rows held now, in dataset order.
        // Column 0 is N.
        QList<int> numbers;
        for (int row = 0; row < ds.fetchedCount(); ++row)
            numbers << ds.rowValue(row, 0).toInt();
        return numbers;
    }

private Q_SLOTS:
    void init()
    {
        m_db.emplace();
        fb::Transaction &tx = m_db->transaction();
        m_db->attachment().executeImmediate(tx, QStringLiteral(
            "CREATE TABLE NUMEROS (N INTEGER NOT NULL PRIMARY KEY)"));
        // Firebird needs the table committed before another statement can use it. Retaining keeps
        // the same transaction object usable for the inserts.
        tx.commitRetaining();
        m_db->attachment().executeImmediate(tx, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5000) DO BEGIN "
            "INSERT INTO NUMEROS VALUES (:I); I = I + 1; END END"));
        tx.commitRetaining();
    }
    // The datasets are locals of the test functions, so they are gone before the transaction they
    // point to.
    void cleanup() { m_db.reset(); }

    void opensOnTheLastRowReadingOnlyTheLastWindows()
    {
        Dataset ds(QStringLiteral("QNumeros"), &m_db->transaction());
        openAtEnd(ds, 5000, 40, 100);
        QCOMPARE(ds.fetchedCount(), 120); // three windows of 40 for at least 100 rows
        QCOMPARE(ds.recNo(), 120);
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 5000);
        QVERIFY(ds.hasEarlierRows());
        QVERIFY(ds.allFetched());
        QCOMPARE(heldNumbers(ds).first(), 4881);

        // Moving back within the held rows reads nothing more.
        ds.prior();
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 4999);
        QCOMPARE(ds.fetchedCount(), 120);

        // Earlier rows come before, the current record staying where it was.
        QCOMPARE(ds.fetchEarlier(50), 80);
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 4999);
        // Two windows of 40 cover the 50 rows asked for, and the 80 rows put in front move record
        // 119 to 199.
        QCOMPARE(ds.recNo(), 199);
        QCOMPARE(heldNumbers(ds).first(), 4801);
    }

    void locateFirstAndCountReachTheEarlierRows()
    {
        Dataset ds(QStringLiteral("QNumeros"), &m_db->transaction());
        // A minimum of one row is met by the first window, so the dataset starts with 4901..5000
        // and no callback.
        openAtEnd(ds, 5000, 100, 1);
        QVERIFY(ds.locate(QStringLiteral("N"), 4950));
        QCOMPARE(m_windowsAsked, 0);
        QVERIFY(ds.locate(QStringLiteral("N"), 3210));
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 3210);
        // Reaching 3210 takes the windows down to 3201, which is 1800 rows. The limit fails if
        // locate() reads the whole table.
        QVERIFY(ds.fetchedCount() < 2000);
        // A key that does not exist can be ruled out only after the windows back to the start are
        // read, hence no earlier rows remain.
        QVERIFY(!ds.locate(QStringLiteral("N"), 7000));
        QVERIFY(!ds.hasEarlierRows());

        openAtEnd(ds, 5000, 100, 1);
        ds.first();
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 1);
        // Comparing the whole list catches a row lost, repeated or out of order where two windows
        // meet.
        QCOMPARE(heldNumbers(ds), [] {
            QList<int> all;
            for (int n = 1; n <= 5000; ++n)
                all << n;
            return all;
        }());

        openAtEnd(ds, 5000, 100, 1);
        // Just 100 rows are held after opening, yet the count must be that of the full result.
        QCOMPARE(ds.recordCount(), 5000);
    }

    void refreshKeepsThePlaceFromTheEndAndCloseEndsTheMode()
    {
        Dataset ds(QStringLiteral("QNumeros"), &m_db->transaction());
        openAtEnd(ds, 5000, 100, 150);
        ds.prior();
        ds.prior();
        m_db->attachment().executeImmediate(m_db->transaction(),
                                            QStringLiteral("DELETE FROM NUMEROS WHERE N = 4990"));
        // The cursor stands on 4998, two back from the end. Refresh must find that record again
        // although a row between it and the start has gone.
        ds.refresh();
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 4998);
        // Opening held two windows, 200 rows, and one of them was deleted.
        QVERIFY(ds.fetchedCount() >= 199);
        QVERIFY(!heldNumbers(ds).contains(4990));

        ds.close();
        QVERIFY(!ds.hasEarlierRows());
        ds.setSql({QStringLiteral("SELECT N FROM NUMEROS ORDER BY N")});
        ds.open();
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 1);
        QVERIFY(!ds.hasEarlierRows());
    }

    void emptyEndReadsBackUntilSomething()
    {
        m_db->attachment().executeImmediate(m_db->transaction(),
                                            QStringLiteral("DELETE FROM NUMEROS WHERE N > 30"));
        Dataset ds(QStringLiteral("QNumeros"), &m_db->transaction());
        // The windows above key 100 are now empty, so opening has to keep calling back until the
        // window 0..100 yields its 30 rows.
        openAtEnd(ds, 5000, 100, 1);
        QVERIFY(!ds.isEmpty());
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 30);

        m_db->attachment().executeImmediate(m_db->transaction(),
                                            QStringLiteral("DELETE FROM NUMEROS"));
        openAtEnd(ds, 5000, 100, 1);
        // With no row anywhere the callback runs out, and opening ends as an empty dataset instead
        // of looping.
        QVERIFY(ds.isEmpty());
        QCOMPARE(ds.recNo(), 0);
    }

    void gridScrolledToTheTopReadsEarlierRowsKeepingItsView()
    {
        Dataset ds(QStringLiteral("QNumeros"), &m_db->transaction());
        DataSource source(&ds);
        ui::DbGrid grid;
        grid.setDataSource(&source);
        grid.resize(400, 300);
        openAtEnd(ds, 5000, 100, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The 100 held rows are 4901..5000, so the current record is grid row 99. The check
        // retries while events run.
        QTRY_COMPARE(grid.currentIndex().row(), 99);
        const QColor band = grid.model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>();

        const int before = ds.fetchedCount();
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->minimum());
        QTRY_VERIFY(ds.fetchedCount() > before);
        const int added = ds.fetchedCount() - before;
        QCOMPARE(grid.model()->rowCount(), ds.fetchedCount());
        // The row that was at the top is still in view and the bands did not move.
        const QModelIndex shown = grid.indexAt(QPoint(1, 1));
        QCOMPARE(shown.data().toInt(), 4901);
        // The former row 0 now has index added, and must keep the background it had before the
        // rows came in.
        QCOMPARE(grid.model()->index(added, 0).data(Qt::BackgroundRole).value<QColor>(), band);
        QCOMPARE(ds[QStringLiteral("N")].asInteger(), 5000);
    }
};

QTEST_MAIN(TstDatasetAtEnd)
#include "tst_datasetatend.moc"
