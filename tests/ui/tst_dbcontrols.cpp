/*
 * Binds edit controls to the columns of a real test table and checks both directions: the controls
 * follow the dataset's current record, and what is typed or clicked reaches the fields and, after
 * a post, the table. The fixture chains database, datasets and data source; each test builds its
 * own and binds controls to the source by column name. Outside autoEdit a test has to call edit()
 * on the dataset before the controls accept input. The later tests put the controls in a form and
 * use scripted dialogs to see how bad input and throwing change handlers are reported.
 */
#include "support/ScriptedDialogs.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/DbTimeEdit.h"
#include "platform/ui/FormBase.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The columns handed to the update SQL. The write tests read their results back from the table, so
// a column bound to a control there belongs in this list.
const QStringList kColumns = {"ID",   "NOME", "ATIVO", "VALOR", "DATA",
                              "HORA", "OBS",  "CODGRUPO"};

/// A table with one column of each kind the controls bind to, two rows, and
/// a list of groups for the lookup.
struct Fixture
{
    // Creates and fills the tables before opening the datasets, so every test starts in Browse on
    // row 1, Ana. No generator is set, and the rows carry their own IDs.
    Fixture()
    {
        db.run(QStringLiteral(
            "CREATE TABLE TESTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10),"
            " ATIVO CHAR(1), VALOR NUMERIC(15,2), DATA DATE, HORA TIME,"
            " OBS BLOB SUB_TYPE TEXT, CODGRUPO INTEGER);"
            "CREATE TABLE GRUPO (CODGRUPO INTEGER NOT NULL PRIMARY KEY,"
            " DESCRICAO VARCHAR(30));"));
        // Row 2 leaves VALOR, DATA, HORA and CODGRUPO null; the blank label in the first test
        // depends on that.
        db.run(QStringLiteral(
            "INSERT INTO TESTE (ID, NOME, ATIVO, VALOR, DATA, HORA, CODGRUPO)"
            " VALUES (1, 'Ana', 'S', 10.5, '2024-03-01', '08:30', 1);"
            "INSERT INTO TESTE (ID, NOME, ATIVO) VALUES (2, 'Bruno', 'N');"
            "INSERT INTO GRUPO VALUES (1, 'Serviços');"
            "INSERT INTO GRUPO VALUES (2, 'Peças');"));
        query.setSql({QStringLiteral("SELECT * FROM TESTE ORDER BY ID")});
        query.setUpdateSql(data::UpdateSql::forTable(QStringLiteral("TESTE"),
                                                     {QStringLiteral("ID")}, kColumns));
        groups.setSql({QStringLiteral("SELECT * FROM GRUPO ORDER BY CODGRUPO")});
        query.open();
        groups.open();
    }

    // Reads the table directly instead of the dataset's buffer, so it shows what was really
    // posted. It uses the dataset's own transaction and therefore sees rows that are not
    // committed. The column name is spliced into the text because SQL parameters can stand for
    // values only, while the ID is bound.
    QVariant stored(const QString &column, int id = 1)
    {
        return fb::selectValue(db.transaction(),
                               QStringLiteral("SELECT %1 FROM TESTE WHERE ID = :ID").arg(column),
                               {{QStringLiteral("ID"), id}});
    }

    // Members are destroyed in reverse order, so db must stay first: both datasets hold a pointer
    // to its transaction, and source points to query.
    TestDatabase db;
    data::Dataset query{QStringLiteral("QTeste"), &db.transaction()};
    data::Dataset groups{QStringLiteral("QGrupo"), &db.transaction()};
    data::DataSource source{&query};
};

} // namespace

class TestDbControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editShowsTheRecordAndNeverEditsByItself();
    void editKeepsToTheFieldSize();
    void autoEditStartsEditingWhenThePersonTypes();
    void everyControlWritesItsField();
    void badInputIsReportedAndKeptBeforeAKeyAction();
    void aFailingChangeHandlerIsShownNotFatal();
    void aHandlerRefusingTypedTextIsShownOnLeaving();
};

// Follows one record through showing, moving, closing and reopening, with the state checked along
// the way: none of these steps may put the dataset into Edit.
void TestDbControls::editShowsTheRecordAndNeverEditsByItself()
{
    Fixture f;
    ui::DbEdit edit;
    ui::DbLabel label;
    ui::DbCheckBox active;
    edit.bind(&f.source, QStringLiteral("NOME"));
    label.bind(&f.source, QStringLiteral("VALOR"));
    active.bind(&f.source, QStringLiteral("ATIVO"));
    QCOMPARE(edit.text(), QStringLiteral("Ana"));
    QVERIFY(active.isChecked());
    QCOMPARE(f.query.state(), data::DatasetState::Browse);

    // Browsing without autoEdit: typing and clicking change nothing.
    QVERIFY(edit.isReadOnly());
    QTest::keyClicks(&edit, QStringLiteral("xyz"));
    active.click();
    QCOMPARE(edit.text(), QStringLiteral("Ana"));
    QVERIFY(active.isChecked());
    QCOMPARE(f.query.state(), data::DatasetState::Browse);
    QCOMPARE(f.query[QStringLiteral("ATIVO")].asString(), QStringLiteral("S"));

    // Row 2 has a null VALOR, which the label shows as empty text and not as zero.
    f.query.next();
    QCOMPARE(edit.text(), QStringLiteral("Bruno"));
    QVERIFY(!active.isChecked());
    QCOMPARE(label.text(), QString());

    // Closing blanks the bound controls, and reopening lands on the first record again, without a
    // new bind.
    f.query.close();
    QCOMPARE(edit.text(), QString());
    f.query.open();
    QCOMPARE(edit.text(), QStringLiteral("Ana"));
    QCOMPARE(f.query.state(), data::DatasetState::Browse);
}

// The limit comes from the column, VARCHAR(10): of the 13 characters in "Maria Eduarda" the box
// keeps the first 10, "Maria Edua", and the same text must be in the field and in the table.
void TestDbControls::editKeepsToTheFieldSize()
{
    Fixture f;
    ui::DbEdit edit;
    edit.bind(&f.source, QStringLiteral("NOME"));
    QCOMPARE(edit.maxLength(), 10);
    f.query.edit();
    // The box was read-only in Browse; edit() on the dataset unlocks it without any call on the
    // control.
    QVERIFY(!edit.isReadOnly());
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("Maria Eduarda"));
    QCOMPARE(edit.text(), QStringLiteral("Maria Edua"));
    QCOMPARE(f.query[QStringLiteral("NOME")].asString(), QStringLiteral("Maria Edua"));
    f.query.post();
    QCOMPARE(f.stored(QStringLiteral("NOME")).toString(), QStringLiteral("Maria Edua"));
}

void TestDbControls::autoEditStartsEditingWhenThePersonTypes()
{
    Fixture f;
    f.source.setAutoEdit(true);
    ui::DbEdit edit;
    edit.bind(&f.source, QStringLiteral("NOME"));
    QCOMPARE(f.query.state(), data::DatasetState::Browse);
    // Position 3 is the end of "Ana", so the two keys append and give "Anaia".
    edit.setCursorPosition(3);
    // The first key has to switch the dataset to Edit and still be entered; if it were spent on
    // the switch, the text would read "Anaa".
    QTest::keyClicks(&edit, QStringLiteral("ia"));
    QCOMPARE(f.query.state(), data::DatasetState::Edit);
    QCOMPARE(edit.text(), QStringLiteral("Anaia"));
    QCOMPARE(f.query[QStringLiteral("NOME")].asString(), QStringLiteral("Anaia"));
    // Cancelling drops the field's new value, and the box has to go back with it.
    f.query.cancel();
    QCOMPARE(edit.text(), QStringLiteral("Ana"));
}

// Changes one record through seven kinds of control, posts it and reads each changed column back
// from the table. A second pass empties two boxes and expects null, not zero or a default date.
void TestDbControls::everyControlWritesItsField()
{
    Fixture f;
    ui::FormBase form;
    auto layout = new QFormLayout(&form);
    auto name = new ui::DbEdit(&form);
    auto active = new ui::DbCheckBox(QStringLiteral("Ativo"), &form);
    auto group = new ui::DbLookupCombo(&form);
    auto date = new ui::DbDateEdit(&form);
    auto time = new ui::DbTimeEdit(&form);
    auto amount = new ui::AmountEdit(&form);
    auto notes = new ui::DbMemo(&form);
    layout->addRow(QStringLiteral("Nome:"), name);
    layout->addRow(QString(), active);
    layout->addRow(QStringLiteral("Grupo:"), group);
    layout->addRow(QStringLiteral("Data:"), date);
    layout->addRow(QStringLiteral("Hora:"), time);
    layout->addRow(QStringLiteral("Valor:"), amount);
    layout->addRow(QStringLiteral("Obs.:"), notes);
    name->bind(&f.source, QStringLiteral("NOME"));
    active->bind(&f.source, QStringLiteral("ATIVO"));
    group->setList(&f.groups, QStringLiteral("CODGRUPO"), QStringLiteral("DESCRICAO"));
    group->bind(&f.source, QStringLiteral("CODGRUPO"));
    date->bind(&f.source, QStringLiteral("DATA"));
    time->bind(&f.source, QStringLiteral("HORA"));
    amount->bind(&f.source, QStringLiteral("VALOR"));
    notes->bind(&f.source, QStringLiteral("OBS"));

    // The two entries come from GRUPO, while the selected one comes from the record: CODGRUPO 1 is
    // shown as its DESCRICAO.
    QCOMPARE(group->count(), 2);
    QCOMPARE(group->currentText(), QStringLiteral("Serviços"));
    QCOMPARE(date->text(), QStringLiteral("01/03/2024"));
    QCOMPARE(time->text(), QStringLiteral("08:30"));
    QCOMPARE(amount->text(), QStringLiteral("10,50"));

    // autoEdit is off in this fixture, so without this call the clicks and keys below would change
    // nothing.
    f.query.edit();
    active->click();
    // One step down the list goes from group 1 to group 2, the key expected in the table.
    QTest::keyClick(group, Qt::Key_Down);
    // From position 0 the eight digits replace the old ones and the slashes stay in place:
    // 25122024 turns 01/03/2024 into 25/12/2024. The time box works alike, with 1745 giving 17:45.
    date->setCursorPosition(0);
    QTest::keyClicks(date, QStringLiteral("25122024"));
    time->setCursorPosition(0);
    QTest::keyClicks(time, QStringLiteral("1745"));
    amount->clear();
    QTest::keyClicks(amount, QStringLiteral("12.5"));
    QTest::keyClicks(notes, QStringLiteral("troca"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("da tela"));
    form.show();
    saveScreenshot(&form, QStringLiteral("data-controls"));
    // No box is explicitly left before this post, so the values must arrive without the test
    // moving the focus first.
    f.query.post();

    QCOMPARE(f.stored(QStringLiteral("ATIVO")).toString(), QStringLiteral("N"));
    QCOMPARE(f.stored(QStringLiteral("CODGRUPO")).toInt(), 2);
    QCOMPARE(f.stored(QStringLiteral("DATA")).toDate(), QDate(2024, 12, 25));
    QCOMPARE(f.stored(QStringLiteral("HORA")).toTime(), QTime(17, 45));
    QCOMPARE(f.stored(QStringLiteral("VALOR")).toDouble(), 12.5);
    QCOMPARE(f.stored(QStringLiteral("OBS")).toString(), QStringLiteral("troca\nda tela"));

    // Emptied boxes store no value.
    f.query.edit();
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    amount->selectAll();
    QTest::keyClick(amount, Qt::Key_Delete);
    f.query.post();
    QVERIFY(f.stored(QStringLiteral("DATA")).isNull());
    QVERIFY(f.stored(QStringLiteral("VALOR")).isNull());
}

// Input that cannot be converted stays in its box, is reported once the person acts, and leaves
// the field's old value alone. The action itself must not run: the spy on the button's clicks
// proves that for F6, and the focus check proves it for Enter.
void TestDbControls::badInputIsReportedAndKeptBeforeAKeyAction()
{
    Fixture f;
    ScriptedDialogs dialogs;
    ui::FormBase form;
    auto layout = new QFormLayout(&form);
    auto date = new ui::DbDateEdit(&form);
    auto number = new ui::DbEdit(&form);
    auto save = new QPushButton(QStringLiteral("Gravar"), &form);
    layout->addRow(QStringLiteral("Data:"), date);
    layout->addRow(QStringLiteral("Valor:"), number);
    layout->addRow(save);
    // F6 goes through the button, so a click counted by the spy means the key action really ran.
    form.bindKey(save, Qt::Key_F6);
    date->bind(&f.source, QStringLiteral("DATA"));
    number->bind(&f.source, QStringLiteral("VALOR"));
    QSignalSpy saved(save, &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    f.query.edit();
    date->setFocus();
    date->setCursorPosition(0);
    // All digits are filled in, but 31 February is no date, so only the check made at F6 can catch
    // it.
    QTest::keyClicks(date, QStringLiteral("31022024"));
    QTest::keyClick(date, Qt::Key_F6);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(dialogs.lastText(), QStringLiteral("Data inválida: 31/02/2024"));
    QCOMPARE(date->text(), QStringLiteral("31/02/2024"));
    QCOMPARE(f.query[QStringLiteral("DATA")].asDate(), QDate(2024, 3, 1));

    // Two digits over the day are enough, because the rest of the rejected text is still there:
    // 31/02/2024 becomes 28/02/2024. The same key then goes through.
    date->setCursorPosition(0);
    QTest::keyClicks(date, QStringLiteral("28"));
    QTest::keyClick(date, Qt::Key_F6);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(f.query[QStringLiteral("DATA")].asDate(), QDate(2024, 2, 28));

    // Leaving a box with a bad number keeps the person in it.
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("12x"));
    QTest::keyClick(number, Qt::Key_Return);
    QVERIFY(dialogs.lastText().contains(QStringLiteral("\"12x\"")));
    QCOMPARE(QApplication::focusWidget(), number);
    QCOMPARE(number->text(), QStringLiteral("12x"));
    QCOMPARE(f.query[QStringLiteral("VALOR")].asDouble(), 10.5);
}

void TestDbControls::aFailingChangeHandlerIsShownNotFatal()
{
    Fixture f;
    ScriptedDialogs dialogs;
    // Throws on every change of ATIVO. Qt does not support exceptions leaving an event handler, so
    // the error has to be caught on its way out of the click and shown as a dialog.
    f.query.fieldByName(QStringLiteral("ATIVO"))->onChange([](data::Field &) {
        throw fb::Error(QStringLiteral("Ativação recusada"));
    });
    ui::FormBase form;
    auto layout = new QFormLayout(&form);
    auto active = new ui::DbCheckBox(QStringLiteral("Ativo"), &form);
    layout->addRow(QString(), active);
    active->bind(&f.source, QStringLiteral("ATIVO"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    f.query.edit();
    QVERIFY(active->isChecked());
    // A click sent as a mouse event takes the path a person's click takes, through event delivery
    // to the handler.
    QTest::mouseClick(active, Qt::LeftButton, {}, active->rect().center());
    QCOMPARE(dialogs.lastText(), QString::fromUtf8("Ativação recusada"));
    // Compares the box with the field and not with a fixed value: whatever the field holds after
    // the refusal, the tick must agree with it.
    QCOMPARE(active->isChecked(),
             f.query.fieldByName(QStringLiteral("ATIVO"))->asString() == QLatin1String("S"));
}

void TestDbControls::aHandlerRefusingTypedTextIsShownOnLeaving()
{
    Fixture f;
    ScriptedDialogs dialogs;
    f.query.fieldByName(QStringLiteral("NOME"))->onChange([](data::Field &) {
        throw fb::Error(QStringLiteral("Nome recusado"));
    });
    ui::FormBase form;
    auto layout = new QFormLayout(&form);
    auto name = new ui::DbEdit(&form);
    // Stays unbound. It gives Tab somewhere to go, so focus remaining on name shows that leaving
    // was stopped.
    auto other = new ui::DbEdit(&form);
    layout->addRow(QStringLiteral("Nome:"), name);
    layout->addRow(QStringLiteral("Obs:"), other);
    name->bind(&f.source, QStringLiteral("NOME"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Typing puts the old value back, which the handler refuses again; that
    // waits, as bad input does, until the person leaves the box.
    f.query.edit();
    name->setFocus();
    // Puts the cursor after "Ana" without selecting, so the key appends and the text becomes
    // "Anax".
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("x"));
    QVERIFY(dialogs.shown().isEmpty());
    QCOMPARE(f.query[QStringLiteral("NOME")].asString(), QStringLiteral("Ana"));
    QTest::keyClick(name, Qt::Key_Tab);
    // Comparing the whole list also proves that the error was shown just once, though the handler
    // refused more than one change.
    QCOMPARE(dialogs.texts(), QStringList{"Nome recusado"});
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("Anax"));
}

QTEST_MAIN(TestDbControls)
#include "tst_dbcontrols.moc"
