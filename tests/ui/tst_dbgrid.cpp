/*
 * Runs a grid over a 300-row table and checks its column layout, its link with the dataset's
 * cursor, row activation and the column editor. The fixture joins database, dataset, data source
 * and grid, with a small fetch size so that rows arrive in batches. Moves are tested both ways,
 * from dataset to grid and back, bearing in mind that record numbers start at 1 and grid rows at
 * 0. The column editor is modal, so its steps are handed to a driver before it opens.
 */
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UConfigGrids.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Must stay well above the fetch size of 50; the cursor test needs rows that are still unread
// after opening.
constexpr int kRows = 300;

/// A table of kRows rows, read through a grid that fetches 50 rows at a time.
struct Fixture
{
    // The where text goes between SELECT and ORDER BY. Left empty it gives all rows; "WHERE ID <
    // 0" gives an open dataset without records.
    explicit Fixture(const QString &where = {})
    {
        db.run(QStringLiteral("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY,"
                              " NOME VARCHAR(30), VALOR NUMERIC(15,2), ATIVO CHAR(1));"));
        for (int id = 1; id <= kRows; ++id) {
            fb::execute(db.transaction(),
                        QStringLiteral("INSERT INTO ITEM VALUES (:ID, :NOME, :VALOR, 'S')"),
                        {{QStringLiteral("ID"), id},
                         {QStringLiteral("NOME"), QStringLiteral("Item %1").arg(id)},
                         {QStringLiteral("VALOR"), id * 1.5}});
        }
        db.transaction().commitRetaining();
        query.setSql({QStringLiteral("SELECT * FROM ITEM"), where,
                      QStringLiteral("ORDER BY ID")});
        // Set before open(), so that the first fetch already uses it.
        grid.datasetModel()->setBatchSize(50);
        grid.setDataSource(&source);
        grid.resize(500, 300);
        query.open();
    }

    // Destruction runs from the bottom up: the grid goes first, then the source and dataset it
    // reads from, and the database last.
    TestDatabase db;
    data::Dataset query{QStringLiteral("QItem"), &db.transaction()};
    data::DataSource source{&query};
    ui::DbGrid grid;
};

// Three of the table's four columns; ATIVO is left out so the column editor has a hidden one to
// offer. The second title holds a semicolon, the separator of the layout file, to test that it
// survives saving and loading.
const QVector<data::GridColumn> kLayout = {
    {QStringLiteral("ID"), QStringLiteral("Código"), 60},
    {QStringLiteral("NOME"), QStringLiteral("Nome; descrição"), 150},
    {QStringLiteral("VALOR"), QStringLiteral("Valor R$"), 90},
};

// Columns must match in order as well as in field, title and width.
bool sameColumns(const QVector<data::GridColumn> &a, const QVector<data::GridColumn> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].fieldName != b[i].fieldName || a[i].title != b[i].title
            || a[i].width != b[i].width)
            return false;
    }
    return true;
}

} // namespace

class TestDbGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutRoundTrips();
    void missingLayoutFileChangesNothing();
    void widthsThePersonSetSurviveAReopen();
    void currentRowAndCursorFollowEachOther();
    void aRowItsDetailCannotFollowIsShown();
    void enterAndDoubleClickActivateARow();
    void alternateRowsOnThePaleBlue();
    void columnEditorShowsHidesMovesAndRenames();
    void columnEditorCancelLeavesTheGrid();
};

void TestDbGrid::layoutRoundTrips()
{
    QTemporaryDir dir;
    // Set before gridLayoutPath() is called, since the expected path lies under this folder.
    qputenv("DORVANE_PROGRAM_DIR", dir.path().toLocal8Bit());
    const QString path = ui::gridLayoutPath(QStringLiteral("FPesqOs"), QStringLiteral("Grid"));
    QCOMPARE(path, dir.filePath(QStringLiteral("configuracoes/FPesqOsGrid.txt")));

    Fixture f;
    f.grid.setColumns(kLayout);
    f.grid.saveLayout(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The title stands last on the line, after field and width, which leaves room for a semicolon
    // inside it. readLine() keeps the line end, hence the \n.
    QCOMPARE(QString::fromUtf8(file.readLine()), QStringLiteral("ID;60;Código\n"));

    // A second grid starts without kLayout, so the columns it ends up with can only have come from
    // the file.
    ui::DbGrid other;
    other.setDataSource(&f.source);
    QVERIFY(other.loadLayout(path));
    QVERIFY(sameColumns(other.columns(), kLayout));
    QCOMPARE(other.model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Nome; descrição"));
    QCOMPARE(other.columnWidth(2), 90);
}

void TestDbGrid::missingLayoutFileChangesNothing()
{
    Fixture f;
    const QVector<data::GridColumn> before = f.grid.columns();
    // No layout was set, so the grid shows all four fields of the table.
    QCOMPARE(before.size(), 4);
    QVERIFY(!f.grid.loadLayout(QStringLiteral("/nonexistent/FGrid.txt")));
    QVERIFY(sameColumns(f.grid.columns(), before));
}

void TestDbGrid::widthsThePersonSetSurviveAReopen()
{
    Fixture f;
    f.grid.setColumns(kLayout);
    // Resizing the header section stands in for dragging it. The refresh must not put back the 150
    // from kLayout, and columns() must report the new width, since that is how the tests read the
    // layout.
    f.grid.horizontalHeader()->resizeSection(1, 222);
    f.query.refresh();
    QCOMPARE(f.grid.columnWidth(1), 222);
    QCOMPARE(f.grid.columns().at(1).width, 222);
    QCOMPARE(f.grid.columns().at(0).width, 60);
}

void TestDbGrid::currentRowAndCursorFollowEachOther()
{
    Fixture f;
    // Makes sure that row 250 is not fetched yet; otherwise the jump below would not show that the
    // grid brings in rows as far as the cursor needs.
    QVERIFY(f.query.fetchedCount() < kRows);
    f.query.setRecNo(250);
    QCOMPARE(f.grid.currentIndex().row(), 249);

    // The other direction: selecting grid row 3 moves the dataset to record 4.
    f.grid.setCurrentIndex(f.grid.model()->index(3, 1));
    QCOMPARE(f.query.recNo(), 4);
    QCOMPARE(f.query[QStringLiteral("NOME")].asString(), QStringLiteral("Item 4"));

    f.query.last();
    // Going to the last record forces the remaining batches in, so only now does the row count
    // equal kRows.
    QCOMPARE(f.grid.currentIndex().row(), kRows - 1);
    QCOMPARE(f.grid.model()->rowCount(), kRows);
}

void TestDbGrid::aRowItsDetailCannotFollowIsShown()
{
    Fixture f;
    // The detail divides by N, and the database refuses it for item 3.
    f.db.run(QStringLiteral("CREATE TABLE PARTE (ID INTEGER, N INTEGER);"
                            "INSERT INTO PARTE VALUES (2, 5);"
                            "INSERT INTO PARTE VALUES (3, 0);"));
    // Declared after f, so it is destroyed while the master source and transaction still exist.
    data::Dataset detail(QStringLiteral("QParte"), &f.db.transaction());
    detail.setSql({QStringLiteral("SELECT 10 / N AS X FROM PARTE WHERE ID = :ID")});
    // The master's current ID fills :ID. Item 1 finds no part, item 2 gives 10 / 5 = 2, and item 3
    // divides by zero.
    detail.setMasterSource(&f.source);
    detail.open();
    ScriptedDialogs dialogs;
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));

    // Clicks the centre of the cell in the viewport, where an item view receives its mouse events;
    // the grid must be shown first so that the cell has a real position.
    const auto clickRow = [&f](int row) {
        const QRect cell = f.grid.visualRect(f.grid.model()->index(row, 1));
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickRow(2);
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Error).size(), 1);
    QVERIFY2(dialogs.lastText().contains(QStringLiteral("divide by zero")),
             qPrintable(dialogs.lastText()));
    // Does not fix which row is current after the error, only that grid and dataset agree on it.
    QCOMPARE(f.grid.currentIndex().row(), f.query.recNo() - 1);

    clickRow(1);
    QCOMPARE(f.query.recNo(), 2);
    QCOMPARE(f.grid.currentIndex().row(), 1);
    QCOMPARE(detail[QStringLiteral("X")].asInteger(), 2);
    // Still the one dialog from item 3: the move back to item 2 raised no further error.
    QCOMPARE(dialogs.shown().size(), 1);
}

// One Return and one double click must give two signals in total, one each. With no record to
// activate, Return must give none.
void TestDbGrid::enterAndDoubleClickActivateARow()
{
    Fixture f;
    f.grid.show();
    QSignalSpy activated(&f.grid, &ui::DbGrid::recordActivated);
    f.query.setRecNo(2);
    QTest::keyClick(&f.grid, Qt::Key_Return);
    const QRect cell = f.grid.visualRect(f.grid.model()->index(0, 0));
    QTest::mouseDClick(f.grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(activated.count(), 2);

    Fixture empty(QStringLiteral("WHERE ID < 0"));
    QSignalSpy none(&empty.grid, &ui::DbGrid::recordActivated);
    QTest::keyClick(&empty.grid, Qt::Key_Return);
    QCOMPARE(none.count(), 0);
}

void TestDbGrid::alternateRowsOnThePaleBlue()
{
    Fixture f;
    const QAbstractItemModel *model = f.grid.model();
    // Row 0 carries the colour and row 1 returns no brush at all, leaving its background to the
    // view.
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEDF4FC));
    QVERIFY(!model->index(1, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(f.grid.palette().color(QPalette::Text), QColor(Qt::black));
    f.grid.show();
    saveScreenshot(&f.grid, QStringLiteral("dbgrid"));
}

void TestDbGrid::columnEditorShowsHidesMovesAndRenames()
{
    Fixture f;
    f.grid.setColumns(kLayout);
    // configure() blocks until the dialog closes, so the steps are prepared here and run while it
    // is open.
    ModalDriver driver([](QWidget *modal) {
        auto editor = qobject_cast<TFConfigGrids *>(modal);
        QVERIFY(editor);
        QListWidget *list = editor->list();
        QCOMPARE(list->count(), 4); // three shown, ATIVO offered hidden
        list->item(1)->setCheckState(Qt::Unchecked);
        list->item(3)->setCheckState(Qt::Checked);
        list->setCurrentRow(0);
        editor->titleEdit()->selectAll();
        QTest::keyClicks(editor->titleEdit(), QStringLiteral("Cod."));
        editor->widthEdit()->setValue(75);
        // ID moves below NOME, which was unticked. The order becomes NOME, ID, VALOR, ATIVO, and
        // without the hidden NOME, ID still comes first.
        editor->downButton()->click();
        saveScreenshot(editor, QStringLiteral("config-grids"));
        QTest::keyClick(list, Qt::Key_F6);
    });
    QVERIFY(TFConfigGrids::configure(&f.grid));
    // A failed check inside the steps only leaves the lambda, and steps that never ran would check
    // nothing, so this is verified separately.
    QVERIFY(driver.ran());
    // ATIVO had no entry in kLayout, so it arrives with its field name as title and a width of 80.
    const QVector<data::GridColumn> expected = {
        {QStringLiteral("ID"), QStringLiteral("Cod."), 75},
        {QStringLiteral("VALOR"), QStringLiteral("Valor R$"), 90},
        {QStringLiteral("ATIVO"), QStringLiteral("ATIVO"), 80},
    };
    QVERIFY(sameColumns(f.grid.columns(), expected));
}

void TestDbGrid::columnEditorCancelLeavesTheGrid()
{
    Fixture f;
    f.grid.setColumns(kLayout);
    ModalDriver driver([](QWidget *modal) {
        auto editor = qobject_cast<TFConfigGrids *>(modal);
        editor->list()->item(0)->setCheckState(Qt::Unchecked);
        QTest::keyClick(editor->list(), Qt::Key_Escape);
    });
    // Escape makes configure() return false, and the column unticked just before must still be in
    // the grid.
    QVERIFY(!TFConfigGrids::configure(&f.grid));
    QVERIFY(driver.ran());
    QVERIFY(sameColumns(f.grid.columns(), kLayout));
}

QTEST_MAIN(TestDbGrid)
#include "tst_dbgrid.moc"
