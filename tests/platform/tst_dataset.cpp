/*
 * Checks Dataset, its fields and its generated SQL against a real Firebird database. Qt Test runs
 * init before each test function or data row: it creates a database, commits the tables and starts
 * m_tx, the transaction the datasets read and write in. A test then usually seeds rows, builds
 * datasets with orders and itemsOf, sets handlers and options, and only then opens them. Results
 * are checked twice over: through the dataset's own fields and state, and by plain SQL in m_tx or
 * in a transaction of a second connection, which shows what was really committed.
 */
#include "support/TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QtTest>

#include <optional>

using namespace data;

namespace {

// Run in this order by init. The tests rely on details here: NRSERIE holds 20 characters, DEFEITO
// is NOT NULL with no default so it is a required field, and the trigger fills SITUACAO only when
// the insert leaves it null.
const char *const kTables[] = {
    "CREATE TABLE TSTOS (CODOS INTEGER NOT NULL PRIMARY KEY, NRSERIE VARCHAR(20), "
    "DEFEITO VARCHAR(40) NOT NULL, VALOR DOUBLE PRECISION, DATAABERTURA DATE, "
    "HORAABERTURA TIME, "
    "SITUACAO VARCHAR(10), OBS BLOB SUB_TYPE 1, FOTO BLOB)",
    "CREATE TABLE TSTITENS (CODITEM INTEGER NOT NULL PRIMARY KEY, CODOS INTEGER, "
    "DESCRICAO VARCHAR(30))",
    "CREATE GENERATOR GEN_TSTOS",
    // A value the database fills on its own, read back through the refresh statement.
    "CREATE TRIGGER TSTOS_BI FOR TSTOS BEFORE INSERT AS BEGIN "
    "IF (NEW.SITUACAO IS NULL) THEN NEW.SITUACAO = 'ABERTA'; END",
};

// The columns the generated TSTOS statements read and write, so a column added to the table must
// be added here to be posted. The key is listed too, because modifyFindsTheRowByItsOldKey changes
// it.
const QStringList kOsColumns{"CODOS", "NRSERIE", "DEFEITO", "VALOR", "DATAABERTURA",
                             "HORAABERTURA", "SITUACAO", "OBS", "FOTO"};

// Counts the TSTOS rows that the given transaction can see, so the same condition may give 1 in
// m_tx and 0 in another connection until a commit. The condition is pasted in as SQL text; "1 = 1"
// counts the whole table.
QVariant countIn(fb::Transaction &transaction, const QString &where)
{
    return fb::selectValue(transaction, "SELECT COUNT(*) FROM TSTOS WHERE " + where);
}

} // namespace

class TstDataset : public QObject
{
    Q_OBJECT

private:
    // Declared before m_tx so that, with members destroyed in reverse order, the transaction goes
    // before the database it belongs to.
    std::optional<TestDatabase> m_db;
    // Datasets receive this as a raw pointer. They are locals of the test functions and so are
    // gone before cleanup resets it.
    std::unique_ptr<fb::Transaction> m_tx;

    // Returns a closed dataset, so a test can still add handlers, formats or cached mode before
    // opening. Sorting by CODOS makes positions predictable: with the seeded keys 1 and 2, record
    // number and key are the same.
    std::unique_ptr<Dataset> orders()
    {
        auto ds = std::make_unique<Dataset>(QStringLiteral("QTstOs"), m_tx.get());
        ds->setSql({QStringLiteral("SELECT * FROM TSTOS"), QStringLiteral("ORDER BY CODOS")});
        ds->setUpdateSql(UpdateSql::forTable(QStringLiteral("TSTOS"), {"CODOS"}, kOsColumns));
        // append draws the new CODOS from this generator, which is why most tests type only
        // DEFEITO before posting.
        ds->setGenerator(QStringLiteral("CODOS"), QStringLiteral("GEN_TSTOS"));
        return ds;
    }

    /// The lines of the order current in \a master, written through.
    std::unique_ptr<Dataset> itemsOf(DataSource &master)
    {
        auto ds = std::make_unique<Dataset>(QStringLiteral("QTstItens"), m_tx.get());
        // The :CODOS parameter takes its value from the master's field of the same name, so the
        // query is read again for each order the master stands on.
        ds->setSql({QStringLiteral("SELECT * FROM TSTITENS WHERE CODOS = :CODOS"),
                    QStringLiteral("ORDER BY CODITEM")});
        ds->setUpdateSql(UpdateSql::forTable(QStringLiteral("TSTITENS"), {"CODITEM"},
                                             {"CODITEM", "CODOS", "DESCRICAO"}));
        // The source is passed by address, so callers declare master, source and detail in that
        // order; the detail is then destroyed first.
        ds->setMasterSource(&master);
        return ds;
    }

    // Order 1 gets two items and order 2 gets one, so a detail's record count tells which order it
    // shows. m_tx has already started by now, so the tests also depend on it seeing rows committed
    // after its start.
    void seedOrders()
    {
        // The generator is moved to 10 so that the next key is 11, clear of the seeded keys 1 and
        // 2.
        m_db->run(QStringLiteral(
            "INSERT INTO TSTOS (CODOS, NRSERIE, DEFEITO, VALOR) VALUES (1, 'A1', 'Tela', 10);"
            "INSERT INTO TSTOS (CODOS, NRSERIE, DEFEITO, VALOR) VALUES (2, 'B2', 'Fonte', 20);"
            "INSERT INTO TSTITENS VALUES (1, 1, 'Cabo');"
            "INSERT INTO TSTITENS VALUES (2, 1, 'Placa');"
            "INSERT INTO TSTITENS VALUES (3, 2, 'Fusivel');"
            "SET GENERATOR GEN_TSTOS TO 10;"));
    }

private Q_SLOTS:
    void init()
    {
        m_db.emplace();
        fb::Transaction ddl(m_db->attachment());
        for (const char *statement : kTables)
            m_db->attachment().executeImmediate(ddl, QString::fromUtf8(statement));
        // Firebird makes new tables usable at commit, so this has to come before m_tx starts
        // working with them.
        ddl.commit();
        m_tx = std::make_unique<fb::Transaction>(m_db->attachment());
        m_tx->start();
    }

    void cleanup()
    {
        // The transaction has to end while its attachment still exists, hence this order.
        m_tx.reset();
        m_db.reset();
    }

    // Two connections change the same order. A saved change to other columns is merged with the
    // one being posted, while an unsaved one blocks the post without losing what was typed.
    void postWritesItsChangesOverWhatAnotherConnectionSaved()
    {
        seedOrders();
        auto ds = orders();
        ds->open();
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("MINHA"));
        auto other = m_db->connectAgain();
        fb::Transaction otherTx(*other);
        // Saved after edit() has loaded the record but before post(), so the dataset still holds
        // the old 'Tela' and 10. Writing back those untouched fields would undo this update.
        fb::execute(otherTx, QStringLiteral("UPDATE TSTOS SET DEFEITO = 'Teclado', VALOR = 15 "
                                            "WHERE CODOS = 1"));
        otherTx.commitRetaining();

        ds->post();
        // The record shows the row as stored: its own change and the other's.
        QCOMPARE((*ds)["DEFEITO"].asString(), QStringLiteral("Teclado"));
        QCOMPARE((*ds)["NRSERIE"].asString(), QStringLiteral("MINHA"));
        // Read by SQL to show that the stored row, not just the record in memory, has both
        // changes. Firebird turns the double 15 into text with these trailing zeros.
        QCOMPARE(fb::selectValue(*m_tx, QStringLiteral("SELECT NRSERIE || DEFEITO || VALOR "
                                                       "FROM TSTOS WHERE CODOS = 1"))
                     .toString(),
                 QStringLiteral("MINHATeclado15.00000000000000"));
        // Ends the hold m_tx has on the row after its post; without it the second update from the
        // other connection would meet a conflict itself.
        m_tx->commitRetaining();

        // A change the other connection has not saved holds the row.
        fb::execute(otherTx, QStringLiteral("UPDATE TSTOS SET VALOR = 99 WHERE CODOS = 1"));
        // This text becomes the start of the error message, followed by a blank line and the rest
        // of the message.
        ds->setConflictText(QStringLiteral("Outra estação está mudando esta O.S."));
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("DE NOVO"));
        try {
            ds->post();
            QFAIL("the row the other connection holds was written");
        } catch (const fb::Error &e) {
            QVERIFY(e.isConcurrentChange());
            QVERIFY2(e.message().startsWith(QStringLiteral("Outra estação está mudando esta O.S.")
                                            + QStringLiteral("\n\n")),
                     qPrintable(e.message()));
        }
        // A post that fails leaves the record in Edit with the typed value, so it can simply be
        // posted again.
        QCOMPARE(ds->state(), DatasetState::Edit);
        QCOMPARE((*ds)["NRSERIE"].asString(), QStringLiteral("DE NOVO"));
        // Frees the row and discards VALOR 99, so the retry below succeeds and finds the 15 saved
        // earlier.
        otherTx.rollback();
        ds->post();
        QCOMPARE(countIn(*m_tx, "NRSERIE = 'DE NOVO' AND VALOR = 15").toInt(), 1);
    }

    void postIsVisibleInItsTransactionUntilCommitRetaining()
    {
        auto ds = orders();
        ds->open();
        QVERIFY(ds->isEmpty());
        ds->append();
        (*ds)["DEFEITO"].setValue(QStringLiteral("Não liga"));
        ds->post();
        const int key = (*ds)["CODOS"].asInteger();

        auto other = m_db->connectAgain();
        fb::Transaction otherTx(*other);
        // Started before the commit below, so the later count of 1 shows that a running
        // transaction sees what others commit after its start.
        otherTx.start();
        const QString mine = QStringLiteral("CODOS = %1").arg(key);
        QCOMPARE(countIn(*m_tx, mine).toInt(), 1);
        QCOMPARE(countIn(otherTx, mine).toInt(), 0);

        // Commits but keeps the transaction going, so the dataset can be edited straight away
        // without being reopened.
        m_tx->commitRetaining();
        QCOMPARE(countIn(otherTx, mine).toInt(), 1);

        ds->edit();
        (*ds)["DEFEITO"].setValue(QStringLiteral("Liga e desliga"));
        ds->post();
        QCOMPARE(countIn(*m_tx, "DEFEITO = 'Liga e desliga'").toInt(), 1);
        // Undoes only the work since the last commitRetaining: the edit goes, the inserted row
        // stays.
        m_tx->rollbackRetaining();
        QCOMPARE(countIn(*m_tx, "DEFEITO = 'Liga e desliga'").toInt(), 0);

        // The transaction is still usable after rolling back.
        ds->refresh();
        // The rollback changes the database, not the posted value held by the dataset; refresh is
        // what brings the stored text back.
        QCOMPARE((*ds)["DEFEITO"].asString(), QStringLiteral("Não liga"));
        ds->append();
        (*ds)["DEFEITO"].setValue(QStringLiteral("Outro"));
        ds->post();
        QCOMPARE(countIn(*m_tx, "DEFEITO = 'Outro'").toInt(), 1);
    }

    void appendTakesGeneratorKeyAndReadsBackDatabaseValues()
    {
        // With the generator at 41 the first append must get 42 and the second 43.
        m_db->run(QStringLiteral("SET GENERATOR GEN_TSTOS TO 41;"));
        auto ds = orders();
        // The handler runs inside append, so its default is in place before the user types
        // anything.
        ds->onNewRecord([](Dataset &d) { d["VALOR"].setValue(0.0); });
        ds->open();
        ds->append();
        QCOMPARE((*ds)["CODOS"].asInteger(), 42);
        QCOMPARE((*ds)["VALOR"].value(), QVariant(0.0));
        (*ds)["DEFEITO"].setValue(QStringLiteral("Tela"));
        ds->post();
        // Nobody typed this value. The trigger set it during the insert, and post read the row
        // back with the refresh statement.
        QCOMPARE((*ds)["SITUACAO"].asString(), QStringLiteral("ABERTA"));
        ds->append();
        QCOMPARE((*ds)["CODOS"].asInteger(), 43);
        // Cancelling drops the new record and returns the cursor to order 42. The number 43 is
        // spent all the same, since Firebird generators do not go back.
        ds->cancel();
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(ds->state(), DatasetState::Browse);
        QCOMPARE((*ds)["CODOS"].asInteger(), 42);
    }

    // The key itself can be edited because the update finds its row by OLD_CODOS, the key as last
    // stored. The first post looks for 1 and writes 100; the second must look for 100, or it would
    // match no row.
    void modifyFindsTheRowByItsOldKey()
    {
        seedOrders();
        auto ds = orders();
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("CODOS"), 1));
        ds->edit();
        (*ds)["CODOS"].setValue(100);
        (*ds)["NRSERIE"].setText(QStringLiteral("Z9"));
        ds->post();
        QCOMPARE(countIn(*m_tx, "CODOS = 1").toInt(), 0);
        QCOMPARE(countIn(*m_tx, "CODOS = 100 AND NRSERIE = 'Z9'").toInt(), 1);

        // The stored key is now the old key of the next change.
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("Z10"));
        ds->post();
        QCOMPARE(countIn(*m_tx, "CODOS = 100 AND NRSERIE = 'Z10'").toInt(), 1);
    }

    void removeDeletesTheCurrentRow()
    {
        seedOrders();
        auto ds = orders();
        int afterDelete = 0;
        ds->afterDelete([&](Dataset &) { ++afterDelete; });
        ds->open();
        // The cursor is on order 1 after open. Once that row is gone it lands on the one that
        // followed, so order 2 becomes current without a call to next.
        ds->remove();
        QCOMPARE(afterDelete, 1);
        QCOMPARE(countIn(*m_tx, "CODOS = 1").toInt(), 0);
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE((*ds)["CODOS"].asInteger(), 2);
        ds->remove();
        QVERIFY(ds->isEmpty());
        QVERIFY(ds->eof());
        // Removing from an empty dataset is an error, not a silent no-op.
        QVERIFY_THROWS_EXCEPTION(fb::Error, ds->remove());
    }

    // Each action starts from a row it can really leave: prior and first need order 2, the others
    // start at order 1. Refresh stays on its row but reads it again, which would also lose an
    // unposted edit.
    void editIsPostedBeforeTheCursorLeaves_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("editedCode");
        QTest::newRow("next") << "next" << 1;
        QTest::newRow("prior") << "prior" << 2;
        QTest::newRow("first") << "first" << 2;
        QTest::newRow("last") << "last" << 1;
        QTest::newRow("record number") << "setRecNo" << 1;
        QTest::newRow("locate") << "locate" << 1;
        QTest::newRow("refresh") << "refresh" << 1;
        QTest::newRow("append") << "append" << 1;
    }

    void editIsPostedBeforeTheCursorLeaves()
    {
        QFETCH(QString, action);
        QFETCH(int, editedCode);
        seedOrders();
        auto ds = orders();
        int posts = 0;
        int cancels = 0;
        ds->afterPost([&](Dataset &) { ++posts; });
        ds->afterCancel([&](Dataset &) { ++cancels; });
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("CODOS"), editedCode));
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("Editado"));

        // A QVERIFY in a lambda returns from the lambda only, so the test body goes on after a
        // failed locate, though the failure is still recorded. A data row whose action is not
        // listed here would get an empty function, and calling it throws.
        const QHash<QString, std::function<void()>> actions{
            {"next", [&] { ds->next(); }},
            {"prior", [&] { ds->prior(); }},
            {"first", [&] { ds->first(); }},
            {"last", [&] { ds->last(); }},
            {"setRecNo", [&] { ds->setRecNo(2); }},
            {"locate", [&] { QVERIFY(ds->locate(QStringLiteral("CODOS"), 2)); }},
            {"refresh", [&] { ds->refresh(); }},
            {"append", [&] { ds->append(); }},
        };
        actions.value(action)();
        QCOMPARE(posts, 1);
        QCOMPARE(cancels, 0);
        // append posts the old edit and then opens a new record, so it alone ends in Insert.
        QCOMPARE(ds->state(), action == "append" ? DatasetState::Insert : DatasetState::Browse);
        // Drops the blank record left by append, so the row index below is valid; for the other
        // actions there is nothing to cancel.
        ds->cancel();
        // rowValue counts rows from zero, so order 1 is row 0 and order 2 is row 1.
        QCOMPARE(ds->rowValue(editedCode - 1, (*ds)["NRSERIE"].index()).toString(),
                 QStringLiteral("Editado"));

        // What another desk reads once the work is committed.
        m_tx->commitRetaining();
        auto other = m_db->connectAgain();
        fb::Transaction otherTx(*other);
        const QString serial = QStringLiteral("SELECT NRSERIE FROM TSTOS WHERE CODOS = :C");
        QCOMPARE(fb::selectValue(otherTx, serial, {{"C", editedCode}}).toString(),
                 QStringLiteral("Editado"));
        // 3 - editedCode is the other order: 2 for 1 and 1 for 2. It must keep its seeded serial,
        // which shows the edit went to the row it was typed in and not to the one the cursor moved
        // to.
        QCOMPARE(fb::selectValue(otherTx, serial, {{"C", 3 - editedCode}}).toString(),
                 editedCode == 1 ? QStringLiteral("B2") : QStringLiteral("A1"));
    }

    // Moving posts implicitly, so a post that is refused must also stop the move. Here DEFEITO is
    // emptied although it is required: next and refresh both throw, and the cursor, the Edit state
    // and the typed serial stay as they were.
    void refusedPostStopsTheCursor()
    {
        seedOrders();
        auto ds = orders();
        ds->open();
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("Digitado"));
        (*ds)["DEFEITO"].setText(QString());
        QVERIFY_THROWS_EXCEPTION(fb::Error, ds->next());
        QCOMPARE(ds->state(), DatasetState::Edit);
        QCOMPARE(ds->recNo(), 1);
        QCOMPARE((*ds)["NRSERIE"].asString(), QStringLiteral("Digitado"));
        QVERIFY_THROWS_EXCEPTION(fb::Error, ds->refresh());
        QCOMPARE(ds->state(), DatasetState::Edit);
        QCOMPARE(countIn(*m_tx, "NRSERIE = 'Digitado'").toInt(), 0);
    }

    // The detail's open edit must be posted before its query is read again for the next order, or
    // the typed text would vanish with the old lines.
    void detailEditIsPostedWhenItsMasterMoves()
    {
        seedOrders();
        auto master = orders();
        DataSource masterSource(master.get());
        auto detail = itemsOf(masterSource);
        master->open();
        detail->open();
        detail->edit();
        (*detail)["DESCRICAO"].setValue(QStringLiteral("Cabo novo"));
        master->next();
        QCOMPARE(detail->state(), DatasetState::Browse);
        // Item 3, the only line of order 2, so the detail has already been reloaded for the new
        // master row.
        QCOMPARE((*detail)["DESCRICAO"].asString(), QStringLiteral("Fusivel"));

        m_tx->commitRetaining();
        auto other = m_db->connectAgain();
        fb::Transaction otherTx(*other);
        // Item 1 belongs to order 1, which is no longer shown, so it is looked up by its own key.
        QCOMPARE(fb::selectValue(otherTx, "SELECT DESCRICAO FROM TSTITENS WHERE CODITEM = 1")
                     .toString(),
                 QStringLiteral("Cabo novo"));
    }

    // Remove during an edit first cancels, so the delete works on the stored key 1 and not on the
    // typed 50, for which no row exists.
    void removeInEditCancelsThenDeletesTheStoredRow()
    {
        seedOrders();
        auto ds = orders();
        int cancels = 0;
        int deletes = 0;
        QString seenByDelete;
        ds->afterCancel([&](Dataset &) { ++cancels; });
        // Records the serial and the state at the moment of deletion. Expected is "A1" with
        // Browse, proving that the cancel was complete before this handler ran.
        ds->beforeDelete([&](Dataset &d) {
            seenByDelete = d["NRSERIE"].asString() + QLatin1Char('/')
                           + QString::number(int(d.state()));
        });
        ds->afterDelete([&](Dataset &) { ++deletes; });
        ds->open();
        QSignalSpy states(ds.get(), &Dataset::stateChanged);
        QSignalSpy values(ds.get(), &Dataset::fieldChanged);

        // The key and a value are typed over, then the record is deleted.
        ds->edit();
        (*ds)["CODOS"].setValue(50);
        (*ds)["NRSERIE"].setValue(QStringLiteral("Digitado"));
        // Forgets the signals caused by typing, so any found afterwards come from remove and tell
        // bound views to show other values.
        values.clear();
        ds->remove();
        QCOMPARE(cancels, 1);
        QCOMPARE(deletes, 1);
        QCOMPARE(seenByDelete, QStringLiteral("A1/%1").arg(int(DatasetState::Browse)));
        // One change into Edit and one back to Browse by the cancel; the deletion itself adds
        // none.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.last().first().value<DatasetState>(), DatasetState::Browse);
        QVERIFY(!values.isEmpty());
        QCOMPARE(countIn(*m_tx, "CODOS IN (1, 50) OR NRSERIE = 'Digitado'").toInt(), 0);
        QCOMPARE(countIn(*m_tx, "CODOS = 2 AND NRSERIE = 'B2'").toInt(), 1);
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE((*ds)["CODOS"].asInteger(), 2);

        // A record being inserted is only cancelled: nothing stored goes.
        ds->append();
        ds->remove();
        QCOMPARE(cancels, 2);
        QCOMPARE(deletes, 1);
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(countIn(*m_tx, "1 = 1").toInt(), 1);
    }

    // Detaching must finish even when a close handler objects. Both datasets end up closed and
    // without a transaction, and the handler's error still reaches the caller.
    void leavingTheTransactionAlwaysDetaches()
    {
        seedOrders();
        auto master = orders();
        DataSource masterSource(master.get());
        auto detail = itemsOf(masterSource);
        bool refuse = true;
        master->beforeClose([&](Dataset &) {
            if (refuse)
                throw fb::Error(QStringLiteral("Não fecha"));
        });
        master->open();
        detail->open();
        detail->edit();
        (*detail)["DESCRICAO"].setValue(QStringLiteral("Nunca gravada"));

        try {
            // The master is listed first on purpose: the order of the list does not decide which
            // one is released first.
            detachAll({master.get(), detail.get()});
            QFAIL("the handler's refusal was lost");
        } catch (const fb::Error &error) {
            QCOMPARE(error.message(), QString::fromUtf8("Não fecha"));
        }
        QVERIFY(!master->isOpen());
        QVERIFY(!detail->isOpen());
        QCOMPARE(master->transaction(), nullptr);
        QCOMPARE(detail->transaction(), nullptr);
        // The detail went first, so its edit was dropped rather than posted.
        QCOMPARE(fb::selectValue(*m_tx, "SELECT COUNT(*) FROM TSTITENS "
                                        "WHERE DESCRICAO = 'Nunca gravada'").toInt(), 0);

        // With the handler no longer refusing, the same dataset can be given a transaction and
        // opened again.
        refuse = false;
        master->setTransaction(m_tx.get());
        master->open();
        QCOMPARE(master->recordCount(), 2);
    }

    void cachedChangesWaitForApplyUpdates()
    {
        auto ds = orders();
        // In this mode post and remove change only the records in memory; the database hears of
        // them at applyUpdates.
        ds->setWriteThrough(false);
        ds->open();
        ds->append();
        (*ds)["DEFEITO"].setValue(QStringLiteral("Tela"));
        ds->post();
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("X"));
        ds->post();
        QVERIFY(ds->hasPendingUpdates());
        QCOMPARE(countIn(*m_tx, "1 = 1").toInt(), 0);
        ds->applyUpdates();
        QVERIFY(!ds->hasPendingUpdates());
        // The record was inserted and then edited before anything was sent, yet it arrives as one
        // row carrying the later value.
        QCOMPARE(countIn(*m_tx, "NRSERIE = 'X'").toInt(), 1);

        ds->remove();
        // Brings back the removed record. The stored row never went away, because the deletion was
        // still waiting.
        ds->cancelUpdates();
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(countIn(*m_tx, "1 = 1").toInt(), 1);
    }

    void detailFollowsItsMaster()
    {
        seedOrders();
        auto master = orders();
        DataSource masterSource(master.get());
        auto detail = itemsOf(masterSource);
        master->open();
        detail->open();
        QCOMPARE(detail->recordCount(), 2);

        master->next();
        QCOMPARE(detail->params().value("CODOS").toInt(), 2);
        QCOMPARE(detail->recordCount(), 1);
        QCOMPARE((*detail)["DESCRICAO"].asString(), QStringLiteral("Fusivel"));

        master->append();
        // The new order gets the generated key 11 and the detail asks for that key before the
        // order is posted. No item has it, so the detail is empty.
        QCOMPARE(detail->params().value("CODOS").toInt(), (*master)["CODOS"].asInteger());
        QVERIFY(detail->isEmpty());

        // The cursor falls back to order 2, and the detail follows it to its single line again.
        master->cancel();
        QCOMPARE(detail->recordCount(), 1);
        master->refresh();
        // A refresh returns to the record it was on rather than to the first, so the detail keeps
        // showing the same order.
        QCOMPARE(master->recNo(), 2);
        QCOMPARE(detail->recordCount(), 1);
        // With no master record there is no order to show, so the detail must not keep its old
        // lines.
        master->close();
        QVERIFY(detail->isEmpty());
    }

    void detailFailureReachesTheMastersCaller()
    {
        seedOrders();
        auto master = orders();
        DataSource masterSource(master.get());
        auto detail = itemsOf(masterSource);
        bool refuse = false;
        // Opening the detail by hand runs this handler, and so does the reload caused by a master
        // move. The flag therefore stays false until the first open is done.
        detail->afterOpen([&](Dataset &) {
            if (refuse)
                throw fb::Error(QStringLiteral("Itens indisponíveis"));
        });
        master->open();
        detail->open();
        refuse = true;
        try {
            master->next();
            QFAIL("the detail's failure was lost");
        } catch (const fb::Error &error) {
            QCOMPARE(error.message(), QStringLiteral("Itens indisponíveis"));
        }
        // The master has already moved when the detail fails: the error reports the failed reload
        // but does not take the move back.
        QCOMPARE((*master)["CODOS"].asInteger(), 2);
        refuse = false;
        // Moving back reloads the detail for order 1, so an earlier failure does not break the
        // link.
        master->prior();
        QCOMPARE(detail->recordCount(), 2);
    }

    void lookupFieldShowsTheOtherDatasetsValue()
    {
        seedOrders();
        auto master = orders();
        master->open();
        Dataset items(QStringLiteral("QTstItens"), m_tx.get());
        items.setSql({QStringLiteral("SELECT * FROM TSTITENS ORDER BY CODITEM")});
        // The field holds no data of its own: the item's CODOS is looked up in the CODOS of the
        // orders dataset and that row's NRSERIE is shown. Item 1 leads to order 1 and "A1", item 3
        // to order 2 and "B2".
        items.addLookupField(QStringLiteral("LKSERIE"), QStringLiteral("Série"), 20,
                             {QStringLiteral("CODOS"), master.get(), QStringLiteral("CODOS"),
                              QStringLiteral("NRSERIE")});
        items.open();
        QCOMPARE(items["LKSERIE"].displayLabel(), QStringLiteral("Série"));
        QCOMPARE(items["LKSERIE"].asString(), QStringLiteral("A1"));
        items.last();
        QCOMPARE(items["LKSERIE"].asString(), QStringLiteral("B2"));
        // Asked for row 0 while the cursor is on the last item, so the lookup must use the key of
        // the requested row and not of the current one.
        QCOMPARE(items.rowDisplayText(0, items["LKSERIE"].index()), QStringLiteral("A1"));
    }

    void refusedPostKeepsTheRecordInEdit_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("defect");
        QTest::addColumn<QString>("message");
        // 21 digits, one more than NRSERIE holds.
        QTest::newRow("too long") << QString(21, QLatin1Char('9')) << "Tela"
                                  << QString::fromUtf8(
                                         "O campo NRSERIE aceita no máximo 20 caracteres");
        // Twenty accented letters and an X: 21 characters, one over the limit, although UTF-8
        // needs 41 bytes for them.
        QTest::newRow("accents count as characters")
            << QString::fromUtf8("ÇÃÉÍÓÚÂÊÔÀçãéíóúâêôàX") << "Tela"
            << QString::fromUtf8("O campo NRSERIE aceita no máximo 20 caracteres");
        QTest::newRow("required null") << "A1" << QString()
                                       << QString::fromUtf8("O campo DEFEITO é obrigatório");
        // An empty string counts as missing for a required field, just like the null above.
        QTest::newRow("required cleared") << "A1" << ""
                                          << QString::fromUtf8("O campo DEFEITO é obrigatório");
    }

    void refusedPostKeepsTheRecordInEdit()
    {
        QFETCH(QString, serial);
        QFETCH(QString, defect);
        QFETCH(QString, message);
        auto ds = orders();
        ds->open();
        ds->append();
        (*ds)["NRSERIE"].setValue(serial);
        (*ds)["DEFEITO"].setText(defect);
        (*ds)["VALOR"].setText(QStringLiteral("1.234,50"));
        try {
            ds->post();
            QFAIL("post accepted a refused value");
        } catch (const fb::Error &error) {
            QCOMPARE(error.message(), message);
        }
        // The refusal leaves the record in Insert with the valid fields intact, so correcting the
        // two text fields is enough to post it.
        QCOMPARE(ds->state(), DatasetState::Insert);
        QCOMPARE((*ds)["NRSERIE"].asString(), serial);
        // The dot groups thousands and the comma marks decimals, so "1.234,50" is 1234.5.
        QCOMPARE((*ds)["VALOR"].asDouble(), 1234.5);
        QCOMPARE(countIn(*m_tx, "1 = 1").toInt(), 0);

        (*ds)["NRSERIE"].setValue(QStringLiteral("OK"));
        (*ds)["DEFEITO"].setValue(QStringLiteral("Tela"));
        ds->post();
        QCOMPARE(countIn(*m_tx, "NRSERIE = 'OK'").toInt(), 1);
    }

    // The typed values pass the dataset's own checks and only the database refuses them, for the
    // duplicate key 1. The record stays in Insert, and a post with key 3 then works in the same
    // transaction.
    void databaseRejectionKeepsTheTypedValues()
    {
        seedOrders();
        auto ds = orders();
        ds->open();
        ds->append();
        (*ds)["CODOS"].setValue(1);
        (*ds)["DEFEITO"].setValue(QStringLiteral("Duplicado"));
        try {
            ds->post();
            QFAIL("the database accepted a duplicate key");
        } catch (const fb::Error &error) {
            // Only the word PRIMARY is checked, as the rest of the text comes from the database.
            QVERIFY2(error.message().contains(QLatin1String("PRIMARY")),
                     qPrintable(error.message()));
        }
        QCOMPARE(ds->state(), DatasetState::Insert);
        QCOMPARE((*ds)["DEFEITO"].asString(), QStringLiteral("Duplicado"));
        (*ds)["CODOS"].setValue(3);
        ds->post();
        QCOMPARE(countIn(*m_tx, "CODOS = 3").toInt(), 1);
    }

    void blobsRoundTrip()
    {
        QString text = QString::fromUtf8("Descrição: troca da placa — ok\n");
        text = text.repeated(3000); // more than one blob segment
        QByteArray bytes;
        // 70000 bytes exceed the 65535 of a single segment, and i % 256 runs through each byte
        // value, zero included, so a field treated as text would be damaged.
        for (int i = 0; i < 70000; ++i)
            bytes.append(char(i % 256));

        auto ds = orders();
        ds->open();
        ds->append();
        (*ds)["DEFEITO"].setValue(QStringLiteral("Tela"));
        (*ds)["OBS"].setValue(text);
        (*ds)["FOTO"].setValue(bytes);
        ds->post();
        // Reopening makes the values come from the database instead of the record still held in
        // memory.
        ds->close();
        ds->open();
        QCOMPARE((*ds)["OBS"].asString(), text);
        QCOMPARE((*ds)["FOTO"].asBytes(), bytes);
        QCOMPARE((*ds)["FOTO"].type(), fb::ColumnType::BinaryBlob);
    }

    void cursorWalksFetchesAndLocates()
    {
        // Makes 50 orders with predictable contents: order 7 has DEFEITO "D7" and VALOR 10.5. They
        // go in through the helper's own transaction and must be committed before the dataset can
        // see them.
        m_db->attachment().executeImmediate(m_db->transaction(), QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 50) DO BEGIN "
            "INSERT INTO TSTOS (CODOS, DEFEITO, VALOR) VALUES (:I, 'D' || :I, :I * 1.5); "
            "I = I + 1; END END"));
        m_db->transaction().commitRetaining();
        auto ds = orders();
        int scrolls = 0;
        ds->afterScroll([&](Dataset &) { ++scrolls; });
        ds->open();
        QVERIFY(ds->bof());
        QVERIFY(!ds->allFetched());
        // Rows are fetched as needed, so opening a long result does not read it to the end.
        QVERIFY(ds->fetchedCount() < 50);

        int seen = 0;
        // eof becomes true only when next is called on the last row, and the cursor stays there.
        // That is why the loop counts 50, recNo is still 50 and prior leads to 49.
        for (ds->first(); !ds->eof(); ds->next())
            ++seen;
        QCOMPARE(seen, 50);
        QCOMPARE(ds->recNo(), 50);
        ds->prior();
        QCOMPARE((*ds)["CODOS"].asInteger(), 49);

        ds->close();
        ds->open();
        // Order 40, as 40 * 1.5 is 60. After reopening, the search has to fetch further rows by
        // itself to reach it.
        QVERIFY(ds->locate(QStringLiteral("VALOR"), 60)); // numbers compare by value
        QCOMPARE((*ds)["CODOS"].asInteger(), 40);
        QVERIFY(ds->locate(QStringLiteral("DEFEITO"), QStringLiteral("D7")));
        // Text is compared with regard to case. A failed locate leaves the cursor where it was, on
        // record 7.
        QVERIFY(!ds->locate(QStringLiteral("DEFEITO"), QStringLiteral("d7")));
        QCOMPARE(ds->recNo(), 7);
        ds->setRecNo(45);
        QCOMPARE((*ds)["CODOS"].asInteger(), 45);
        QVERIFY(scrolls > 50);
        QVERIFY_THROWS_EXCEPTION(fb::Error, ds->fieldByName(QStringLiteral("NADA")));
    }

    void setTextReadsBrazilianInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("decimal comma") << "VALOR" << "12,5" << QVariant(12.5);
        QTest::newRow("thousands") << "VALOR" << "1.234,56" << QVariant(1234.56);
        // The day comes first, so 05/03 is 5 March.
        QTest::newRow("date") << "DATAABERTURA" << "05/03/2024" << QVariant(QDate(2024, 3, 5));
        QTest::newRow("short year") << "DATAABERTURA" << "05/03/24" << QVariant(QDate(2024, 3, 5));
        // A mask with nothing typed in it clears the field to null instead of being refused as a
        // bad date; the time mask below works alike.
        QTest::newRow("empty mask") << "DATAABERTURA" << "  /  /    " << QVariant();
        // The dot is a thousands separator here as well: 1200, not 1.2.
        QTest::newRow("integer") << "CODOS" << "1.200" << QVariant(1200);
        QTest::newRow("time") << "HORAABERTURA" << "14:30" << QVariant(QTime(14, 30));
        QTest::newRow("empty time mask") << "HORAABERTURA" << "  :  " << QVariant();
    }

    void setTextReadsBrazilianInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        auto ds = orders();
        ds->open();
        // Fields take values only while a record is being edited or inserted.
        ds->append();
        (*ds)[field].setText(text);
        QCOMPARE((*ds)[field].value(), expected);
    }

    void setTextRefusesWhatDoesNotConvert_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such day") << "DATAABERTURA" << "31/02/2024";
        QTest::newRow("letters in amount") << "VALOR" << "12x";
        // A fraction is refused rather than rounded to a whole number.
        QTest::newRow("fraction in integer") << "CODOS" << "1,5";
        QTest::newRow("no such hour") << "HORAABERTURA" << "25:10";
    }

    void setTextRefusesWhatDoesNotConvert()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto ds = orders();
        ds->open();
        ds->append();
        (*ds)["VALOR"].setValue(7.0);
        (*ds)["DATAABERTURA"].setValue(QDate(2024, 1, 2));
        // VALOR and DATAABERTURA have just been set, CODOS has its generated key and HORAABERTURA
        // is null, so the check covers both filled and empty fields.
        const QVariant before = (*ds)[field].value();
        try {
            (*ds)[field].setText(text);
            QFAIL("setText accepted text that does not convert");
        } catch (const fb::Error &error) {
            // The message must contain both the rejected text and the field name, so the user can
            // tell which entry to correct.
            QVERIFY2(error.message().contains(text) && error.message().contains(field),
                     qPrintable(error.message()));
        }
        QCOMPARE((*ds)[field].value(), before);
    }

    void fieldsKeepTheirRulesAcrossReopening()
    {
        seedOrders();
        auto ds = orders();
        // Set before the first open, when the query has not yet delivered its columns, so the
        // dataset has to keep these rules and apply them on opening.
        ds->setFieldFormat(QStringLiteral("VALOR"), QStringLiteral("###,##0.00"));
        ds->setFieldMask(QStringLiteral("DATAABERTURA"), QStringLiteral("!99/99/9999;1;_"));
        ds->open();
        int changes = 0;
        (*ds)["NRSERIE"].onChange([&](Field &) { ++changes; });
        QCOMPARE((*ds)["VALOR"].displayText(), QStringLiteral("10,00"));
        // Size and required flag come from the table definition; the test sets neither.
        QCOMPARE((*ds)["NRSERIE"].size(), 20);
        QVERIFY((*ds)["DEFEITO"].isRequired());
        QVERIFY(!(*ds)["NRSERIE"].isRequired());

        // The query is replaced and opened again without a close in between. Format, mask and the
        // change handler must still hold for the new rows.
        ds->setSql({QStringLiteral("SELECT * FROM TSTOS WHERE CODOS = 2")});
        ds->open();
        QCOMPARE((*ds)["VALOR"].displayText(), QStringLiteral("20,00"));
        QCOMPARE((*ds)["DATAABERTURA"].editMask(), QStringLiteral("!99/99/9999;1;_"));
        // In Browse a field refuses values, and the handler is not called for the attempt.
        QVERIFY_THROWS_EXCEPTION(fb::Error, (*ds)["NRSERIE"].setValue(QStringLiteral("X")));
        ds->edit();
        (*ds)["NRSERIE"].setValue(QStringLiteral("X"));
        (*ds)["NRSERIE"].setValue(QStringLiteral("X"));
        // Setting the same value twice counts as one change. It also shows that the handler
        // attached before reopening still works.
        QCOMPARE(changes, 1);
        // The row text already shows the edited value although nothing has been posted.
        QCOMPARE(ds->rowDisplayText(0, (*ds)["NRSERIE"].index()), QStringLiteral("X"));
    }

    // The key is given only as key, yet it appears in the column lists too. Changing and deleting
    // look for the OLD_ key because the row still has it, while the refresh runs after writing and
    // so uses the current key.
    void forTableBuildsTheFourStatements()
    {
        const UpdateSql sql = UpdateSql::forTable(QStringLiteral("MARCA"), {"CODMARCA"},
                                                  {"DESCRICAO"});
        QCOMPARE(sql.refreshSql, QStringLiteral("SELECT CODMARCA, DESCRICAO FROM MARCA "
                                                "WHERE CODMARCA = :CODMARCA"));
        QCOMPARE(sql.modifySql, QStringLiteral("UPDATE MARCA SET CODMARCA = :CODMARCA, "
                                               "DESCRICAO = :DESCRICAO "
                                               "WHERE CODMARCA = :OLD_CODMARCA"));
        QCOMPARE(sql.insertSql, QStringLiteral("INSERT INTO MARCA (CODMARCA, DESCRICAO) "
                                               "VALUES (:CODMARCA, :DESCRICAO)"));
        QCOMPARE(sql.deleteSql,
                 QStringLiteral("DELETE FROM MARCA WHERE CODMARCA = :OLD_CODMARCA"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstDataset)
#include "tst_dataset.moc"
