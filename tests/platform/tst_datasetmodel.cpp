/*
 * Checks that DatasetModel shows a dataset's fetched rows to a Qt view and grows with them. Rows
 * arrive either because the view calls fetchMore() or because the dataset's own cursor moves
 * forward, and in both cases the model's row count must match fetchedCount(). Column layout,
 * colours and the reporting of a failed fetch are covered too.
 */
#include "support/TestDatabase.h"

#include "platform/data/DatasetModel.h"

#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <optional>

using namespace data;

namespace {

/// A result of many rows without filling a table: a selectable block.
QStringList manyRows(int count)
{
    // SUSPEND hands out one row per pass of the loop, so the server makes rows as the cursor asks
    // for them. Row n holds N = n and VALOR = n / 4.
    return {QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER, NOME VARCHAR(20), VALOR DOUBLE "
                           "PRECISION) AS BEGIN N = 0; WHILE (N < %1) DO BEGIN N = N + 1; "
                           "NOME = 'Linha ' || N; VALOR = N * 0.25; SUSPEND; END END")
                .arg(count)};
}

} // namespace

class TstDatasetModel : public QObject
{
    Q_OBJECT

private:
    std::optional<TestDatabase> m_db;

private Q_SLOTS:
    void init() { m_db.emplace(); }
    void cleanup() { m_db.reset(); }

    void gridOverManyRowsFetchesOnlyWhatItShows()
    {
        Dataset ds(QStringLiteral("QMuitas"), &m_db->transaction());
        ds.setSql(manyRows(100000));
        ds.setFieldFormat(QStringLiteral("VALOR"), QStringLiteral("###,##0.00"));
        DatasetModel model(&ds);
        QTableView view;
        view.setModel(&model);
        view.resize(640, 480);
        ds.open();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Lets the view finish its layout and any fetch that follows from it before rows are
        // counted.
        QCoreApplication::processEvents();

        QVERIFY(model.rowCount() >= 10);
        // The bound is loose because the batch size and the window height decide the exact number;
        // it fails if the view drains the 100000 rows.
        QVERIFY2(ds.fetchedCount() < 2000, qPrintable(QString::number(ds.fetchedCount())));
        QCOMPARE(model.rowCount(), ds.fetchedCount());
        QVERIFY(model.canFetchMore({}));
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("NOME"));
        // Model row 4 is N = 5, so VALOR is 5 * 0.25 = 1.25, shown with a decimal comma by the
        // field format.
        QCOMPARE(model.index(4, 2).data().toString(), QStringLiteral("1,25"));

        // Scrolling to the end asks for the next batch, not for everything.
        const int before = ds.fetchedCount();
        // Qt item views ask the model for more when the scroll bar reaches its maximum.
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(ds.fetchedCount() > before);
        QVERIFY(ds.fetchedCount() < 5000);
        QCOMPARE(model.rowCount(), ds.fetchedCount());
    }

    void modelFollowsCursorFetchesAndColumns()
    {
        Dataset ds(QStringLiteral("QPoucas"), &m_db->transaction());
        ds.setSql(manyRows(30));
        DatasetModel model(&ds);
        model.setAlternateRowColour(QColor(0xED, 0xF4, 0xFC));
        // An invalid colour means no override, so row 1 alone gets green text.
        model.setRowTextColour(
            [](int row) { return row == 1 ? QColor(Qt::darkGreen) : QColor(); });
        QCOMPARE(model.rowCount(), 0);
        ds.open();
        const int shown = model.rowCount();
        ds.setRecNo(20); // the cursor fetches; the grid learns of the rows
        QCOMPARE(model.rowCount(), 20);
        // Shows that opening held fewer than 20 rows, so the growth to 20 came from setRecNo().
        QVERIFY(shown < 20);
        QCOMPARE(model.index(19, 1).data().toString(), QStringLiteral("Linha 20"));
        QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(0xED, 0xF4, 0xFC));
        // Banding starts with row 0, and the rows between give no background at all, which leaves
        // the view's own.
        QVERIFY(!model.index(1, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::darkGreen));

        // SUMIU is not a field of the result. Its column still counts, but maps to field -1 and
        // shows empty text.
        model.setColumns({{QStringLiteral("NOME"), QStringLiteral("Descrição"), 200},
                          {QStringLiteral("SUMIU"), QStringLiteral("?"), 50}});
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Descrição"));
        QCOMPARE(model.fieldIndexOfColumn(1), -1);
        QCOMPARE(model.index(2, 1).data().toString(), QString());

        ds.close();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore({}));
    }

    void failedFetchIsReportedNotThrownAtTheView()
    {
        Dataset ds(QStringLiteral("QPerdida"), &m_db->transaction());
        ds.setSql(manyRows(1000));
        DatasetModel model(&ds);
        QSignalSpy failures(&model, &DatasetModel::fetchFailed);
        ds.open();
        // A full commit, unlike commitRetaining(), closes the open cursor, so the next fetch must
        // fail.
        m_db->transaction().commit(); // the cursor dies with its transaction
        model.fetchMore({});
        QCOMPARE(failures.count(), 1);
        QVERIFY(!failures.at(0).at(0).toString().isEmpty());
        // After a failure the model offers no more rows; otherwise a view would keep asking and
        // report the same error again.
        QVERIFY(!model.canFetchMore({}));
    }
};

QTEST_MAIN(TstDatasetModel)
#include "tst_datasetmodel.moc"
