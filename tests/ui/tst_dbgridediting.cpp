/*
 * Edits records through the cells of a grid inside a form and checks when a value reaches the
 * field and when it reaches the table. Enter in a cell writes the field only; leaving the row
 * posts the record. The fixture builds two lines with a category lookup, and its helpers move to a
 * cell, type into it and read the table back. Keys go to whichever widget has the focus, so the
 * form must be active and each step depends on the focus the one before it left.
 */
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/WidgetSteps.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/FormBase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

/// Two lines and a category list, edited in a grid inside a form, so the form's
/// keys (Enter to the next field, Esc to leave, F-keys) meet the cell editors.
struct Fixture
{
    // Sets up in dependency order: tables, then the category list, then the lines that look names
    // up in it, and last the form and grid. The sequence starts at 10, clear of the stored IDs 1
    // and 2.
    Fixture()
    {
        db.run(QStringLiteral(
            "CREATE TABLE CATEGORIA (CODCAT INTEGER NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(20));"
            "CREATE TABLE LINHA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10),"
            " VALOR DOUBLE PRECISION, VENCIMENTO DATE, CODCAT INTEGER);"
            "CREATE SEQUENCE GEN_LINHA;"
            "ALTER SEQUENCE GEN_LINHA RESTART WITH 10;"
            "INSERT INTO CATEGORIA VALUES (1, 'Peças');"
            "INSERT INTO CATEGORIA VALUES (2, 'Serviços');"
            "INSERT INTO LINHA VALUES (1, 'Primeira', 10, '2026-12-01', 1);"
            "INSERT INTO LINHA VALUES (2, 'Segunda', 20, '2026-12-02', 1);"));
        categories.setSql({QStringLiteral("SELECT * FROM CATEGORIA ORDER BY CODCAT")});
        categories.open();
        lines.setSql({QStringLiteral("SELECT * FROM LINHA ORDER BY ID")});
        lines.setUpdateSql(data::UpdateSql::forTable(
            QStringLiteral("LINHA"), {QStringLiteral("ID")},
            {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR"),
             QStringLiteral("VENCIMENTO"), QStringLiteral("CODCAT")}));
        // Gives appended lines their ID; the grid has no ID column and no test types one.
        lines.setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_LINHA"));
        lines.setFieldFormat(QStringLiteral("VALOR"), QStringLiteral("###,##0.00"));
        // LKCAT is not a column of LINHA: it shows the DESCRICAO found through CODCAT. That is why
        // the update SQL above names CODCAT and not LKCAT.
        lines.addLookupField(QStringLiteral("LKCAT"), QStringLiteral("Categoria"), 20,
                             {QStringLiteral("CODCAT"), &categories, QStringLiteral("CODCAT"),
                              QStringLiteral("DESCRICAO")});
        lines.open();

        auto *layout = new QVBoxLayout(&form);
        grid = new ui::DbGrid(&form);
        grid->setDataSource(&source);
        grid->setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome"), 100},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 80},
                          {QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento"), 90},
                          {QStringLiteral("LKCAT"), QStringLiteral("Categoria"), 100}});
        grid->setEditable(true);
        layout->addWidget(grid);
        layout->addWidget(after = new QLineEdit(&form));
        form.resize(480, 240);
        // The window has to be active before the grid can take the keyboard focus, which the cell
        // tests find their editors by.
        showActive(&form);
        grid->setFocus();
    }

    /// Puts the grid on a cell (the grid fetches rows only as it shows them).
    void goTo(int row, int column)
    {
        // The record comes first, as index() gives an invalid index for a row the model does not
        // hold yet. Row 0 is record 1.
        lines.setRecNo(row + 1);
        grid->setCurrentIndex(grid->model()->index(row, column));
    }

    /// Goes to a cell and types into it, ending with Enter.
    void type(int row, int column, const QString &text)
    {
        goTo(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        // An open cell editor takes the focus from the grid, so the focus widget is the editor. If
        // it is still the grid, no editor opened.
        QWidget *editor = QApplication::focusWidget();
        // A failure here marks the test as failed but returns only from this helper; the calling
        // test goes on.
        QVERIFY(editor && editor != grid);
        // Clears a line editor and goes to its start, so that digits typed into a date fill it
        // from the first place: 15012027 becomes 15/01/2027. Other editors get the keys directly.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            line->home(false);
        }
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Asks the table and not the dataset, which is how the tests tell a posted value from one that
    // is only in the record.
    QVariant stored(int id, const QString &column)
    {
        return fb::selectValue(db.transaction(),
                               QStringLiteral("SELECT %1 FROM LINHA WHERE ID = :ID").arg(column),
                               {{QStringLiteral("ID"), id}});
    }

    ScriptedDialogs dialogs; // first: it outlives the form and its cell editors
    TestDatabase db;
    data::Dataset categories{QStringLiteral("QCategoria"), &db.transaction()};
    data::Dataset lines{QStringLiteral("QLinha"), &db.transaction()};
    data::DataSource source{&lines};
    // Declared after the datasets and source, so it is destroyed before them and takes grid and
    // after, its children, along while they still exist.
    ui::FormBase form;
    ui::DbGrid *grid = nullptr;
    QLineEdit *after = nullptr;
};

} // namespace

class TestDbGridEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsEditTheRecordAndLeavingTheRowPostsIt();
    void amountsTakeACommaOrAPoint_data();
    void amountsTakeACommaOrAPoint();
    void aRefusedValueIsShownAndKeptInTheCell();
    void anFKeyWritesTheOpenCellFirst();
    void escapeLeavesTheCellBeforeTheForm();
    void anAppendedRowLeftUntouchedIsDropped();
    void aLookupColumnWritesTheKey();
    void readOnlyGridsDoNotEdit();
};

// Follows two edits of one row. After Enter the record holds "Trocada" while the table still has
// "Primeira"; the Down key then leaves the row, and both columns are posted together.
void TestDbGridEditing::cellsEditTheRecordAndLeavingTheRowPostsIt()
{
    Fixture f;
    f.type(0, 0, QStringLiteral("Trocada"));
    QCOMPARE(f.lines.state(), data::DatasetState::Edit);
    QCOMPARE(f.lines[QStringLiteral("NOME")].asString(), QStringLiteral("Trocada"));
    QCOMPARE(f.stored(1, QStringLiteral("NOME")).toString(), QStringLiteral("Primeira"));
    QVERIFY(f.form.isVisible()); // Enter in the cell did not leave the form

    f.type(0, 2, QStringLiteral("15012027"));
    QCOMPARE(f.lines[QStringLiteral("VENCIMENTO")].asDate(), QDate(2027, 1, 15));

    QTest::keyClick(f.grid, Qt::Key_Down);
    QCOMPARE(f.lines.recNo(), 2);
    QCOMPARE(f.lines.state(), data::DatasetState::Browse);
    QCOMPARE(f.stored(1, QStringLiteral("NOME")).toString(), QStringLiteral("Trocada"));
    QCOMPARE(f.stored(1, QStringLiteral("VENCIMENTO")).toDate(), QDate(2027, 1, 15));
    QCOMPARE(f.grid->model()->index(0, 0).data().toString(), QStringLiteral("Trocada"));
}

void TestDbGridEditing::amountsTakeACommaOrAPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::newRow("comma") << QStringLiteral("12,5") << 12.5;
    QTest::newRow("point") << QStringLiteral("12.5") << 12.5;
    QTest::newRow("whole") << QStringLiteral("7") << 7.0;
}

void TestDbGridEditing::amountsTakeACommaOrAPoint()
{
    QFETCH(QString, typed);
    QFETCH(double, expected);
    Fixture f;
    f.type(1, 1, typed);
    QCOMPARE(f.lines[QStringLiteral("VALOR")].asDouble(), expected);
    // Row 1 is the last line, so the test leaves it upwards to have it posted.
    QTest::keyClick(f.grid, Qt::Key_Up);
    QCOMPARE(f.stored(2, QStringLiteral("VALOR")).toDouble(), expected);
}

void TestDbGridEditing::aRefusedValueIsShownAndKeptInTheCell()
{
    Fixture f;
    f.type(0, 2, QStringLiteral("31022026"));
    // Retries while events are processed, since the dialog and the reopened cell need not be there
    // as soon as the Enter key returns.
    QTRY_COMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Error).size(), 1);
    QVERIFY2(f.dialogs.lastText().contains(QStringLiteral("31/02/2026")),
             qPrintable(f.dialogs.lastText()));
    // The cell opens again with what was typed, and nothing reached the table.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget())
                && QApplication::focusWidget() != f.after);
    QCOMPARE(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(),
             QStringLiteral("31/02/2026"));
    QCOMPARE(f.stored(1, QStringLiteral("VENCIMENTO")).toDate(), QDate(2026, 12, 1));
}

void TestDbGridEditing::anFKeyWritesTheOpenCellFirst()
{
    Fixture f;
    QString seen;
    // Reads the field at the moment the key action runs, so seen holds "Salva" only if the open
    // cell was written before it.
    f.form.bindKey(Qt::Key_F6, [&f, &seen] { seen = f.lines[QStringLiteral("NOME")].asString(); });
    f.goTo(1, 0);
    QTest::keyClick(f.grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    qobject_cast<QLineEdit *>(editor)->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Salva"));
    // Sent to the editor, where a person's key would arrive while the cell is open.
    QTest::keyClick(editor, Qt::Key_F6);
    QCOMPARE(seen, QStringLiteral("Salva"));
}

// Two presses, two effects: the first goes to the cell editor and drops "xyz", leaving the record
// in Browse with "Primeira"; the second goes to the grid and closes the form.
void TestDbGridEditing::escapeLeavesTheCellBeforeTheForm()
{
    Fixture f;
    f.goTo(0, 0);
    QTest::keyClick(f.grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QTest::keyClicks(editor, QStringLiteral("xyz"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(f.form.isVisible());
    QCOMPARE(f.lines.state(), data::DatasetState::Browse);
    QCOMPARE(f.lines[QStringLiteral("NOME")].asString(), QStringLiteral("Primeira"));
    QTest::keyClick(f.grid, Qt::Key_Escape);
    QVERIFY(!f.form.isVisible());
}

void TestDbGridEditing::anAppendedRowLeftUntouchedIsDropped()
{
    Fixture f;
    f.grid->setAppendsRows(true);
    f.goTo(1, 0);
    // Down on the last line starts a new one: the state becomes Insert and the grid shows 3 rows.
    // Going up again without typing must take it back to 2.
    QTest::keyClick(f.grid, Qt::Key_Down);
    QCOMPARE(f.lines.state(), data::DatasetState::Insert);
    QCOMPARE(f.grid->model()->rowCount(), 3);
    QTest::keyClick(f.grid, Qt::Key_Up);
    QCOMPARE(f.lines.state(), data::DatasetState::Browse);
    QCOMPARE(f.grid->model()->rowCount(), 2);

    // The Insert key is the other way to start a line. This time a name is typed, so going up
    // posts it instead of dropping it.
    QTest::keyClick(f.grid, Qt::Key_Insert);
    f.type(2, 0, QStringLiteral("Terceira"));
    QTest::keyClick(f.grid, Qt::Key_Up);
    QCOMPARE(fb::selectValue(f.db.transaction(), QStringLiteral("SELECT COUNT(*) FROM LINHA "
                                                                "WHERE NOME = 'Terceira'"))
                 .toInt(),
             1);
    // Three records, not four: the line abandoned earlier left nothing behind.
    QCOMPARE(f.lines.recordCount(), 3);
}

void TestDbGridEditing::aLookupColumnWritesTheKey()
{
    Fixture f;
    f.goTo(0, 3);
    f.grid->editCurrentCell();
    auto *combo = f.grid->findChild<QComboBox *>();
    QVERIFY(combo);
    QTRY_VERIFY(combo->view()->isVisible());
    // Opening the cell also opens the list; it is hidden so that the keys below act on the combo
    // itself.
    combo->hidePopup();
    QCOMPARE(combo->currentText(), QStringLiteral("Peças"));
    // One step from "Peças" to "Serviços" must store the key 2 in CODCAT, while the cell shows the
    // name.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(f.lines[QStringLiteral("CODCAT")].asInteger(), 2);
    QCOMPARE(f.grid->model()->index(0, 3).data().toString(), QStringLiteral("Serviços"));
    QTest::keyClick(f.grid, Qt::Key_Down);
    QCOMPARE(f.stored(1, QStringLiteral("CODCAT")).toInt(), 2);
}

void TestDbGridEditing::readOnlyGridsDoNotEdit()
{
    Fixture f;
    f.grid->setEditable(false);
    f.goTo(0, 0);
    QTest::keyClick(f.grid, Qt::Key_F2);
    QTest::keyClicks(f.grid, QStringLiteral("abc"));
    // F2 and plain typing are both tried; the focus staying on the grid shows that neither opened
    // an editor.
    QCOMPARE(QApplication::focusWidget(), f.grid);
    QCOMPARE(f.lines.state(), data::DatasetState::Browse);
}

QTEST_MAIN(TestDbGridEditing)
#include "tst_dbgridediting.moc"
