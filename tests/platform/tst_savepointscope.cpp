/*
 * Checks that runInSavepoint keeps a callback's work when it succeeds and takes back exactly that
 * work when it throws, leaving the transaction open and the listed datasets in step with the
 * database. Every test starts with earlier work posted but not committed, which a failure must not
 * touch. Results are compared on two sides: the rows stored, read by SQL in the same transaction,
 * and the rows the datasets show. A second connection then confirms what a commit really saved.
 */
#include "support/TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/data/SavepointScope.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QtTest>

#include <optional>
#include <stdexcept>

using namespace data;

namespace {

// The CHECK constraint gives the tests a failure on demand: a line described as 'Recusado' is
// refused by the database, with the constraint's name in the message.
const char *const kTables[] = {
    "CREATE TABLE TSTOS (CODOS INTEGER NOT NULL PRIMARY KEY, NRSERIE VARCHAR(20))",
    "CREATE TABLE TSTITENS (CODITEM INTEGER NOT NULL PRIMARY KEY, CODOS INTEGER, "
    "DESCRICAO VARCHAR(30), CONSTRAINT CK_TSTITENS CHECK (DESCRICAO <> 'Recusado'))",
    "CREATE GENERATOR GEN_TSTITENS",
};

// Returns all descriptions as one comma-separated string in key order, so one comparison covers
// content and order.
const char *const kLines =
    "SELECT LIST(DESCRICAO, ',') FROM (SELECT DESCRICAO FROM TSTITENS ORDER BY CODITEM)";

} // namespace

/// An order header and its lines, with the earlier work of the transaction
/// (posted, not committed) already done when a test begins.
class TstSavepointScope : public QObject
{
    Q_OBJECT

private:
    // Later members are built on pointers to earlier ones, so they must be destroyed in the
    // reverse order.
    std::optional<TestDatabase> m_db;
    std::unique_ptr<fb::Transaction> m_tx;
    std::unique_ptr<Dataset> m_os;
    std::unique_ptr<DataSource> m_dsOs;
    std::unique_ptr<Dataset> m_itens;

    // Reads through m_tx, so it sees posted work that is not yet committed.
    QString stored(const QString &sql)
    {
        return fb::selectValue(*m_tx, sql).toString();
    }
    QString lines() { return stored(QString::fromLatin1(kLines)); }
    QString serial() { return stored("SELECT NRSERIE FROM TSTOS WHERE CODOS = 1"); }

    // Only the text is set here: the header's key comes from the onNewRecord handler and the
    // line's own key from the generator.
    void addLine(const QString &text)
    {
        m_itens->append();
        (*m_itens)["DESCRICAO"].setValue(text);
        m_itens->post();
    }

    // Reads by row number what the dataset holds in memory, which can differ from what lines()
    // finds in the database.
    QStringList shownLines()
    {
        QStringList shown;
        for (int row = 0; row < m_itens->recordCount(); ++row)
            shown << m_itens->rowValue(row, (*m_itens)["DESCRICAO"].index()).toString();
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        m_db.emplace();
        fb::Transaction ddl(m_db->attachment());
        for (const char *statement : kTables)
            m_db->attachment().executeImmediate(ddl, QString::fromUtf8(statement));
        // The tables must be committed before the insert below can use them.
        ddl.commit();
        m_db->run(QStringLiteral("INSERT INTO TSTOS VALUES (1, 'Inicial');"));
        m_tx = std::make_unique<fb::Transaction>(m_db->attachment());
        m_tx->start();

        m_os = std::make_unique<Dataset>(QStringLiteral("QTstOs"), m_tx.get());
        m_os->setSql({QStringLiteral("SELECT * FROM TSTOS")});
        m_os->setUpdateSql(UpdateSql::forTable("TSTOS", {"CODOS"}, {"CODOS", "NRSERIE"}));
        m_dsOs = std::make_unique<DataSource>(m_os.get());
        m_itens = std::make_unique<Dataset>(QStringLiteral("QTstItens"), m_tx.get());
        m_itens->setSql({QStringLiteral("SELECT * FROM TSTITENS WHERE CODOS = :CODOS"),
                         QStringLiteral("ORDER BY CODITEM")});
        m_itens->setUpdateSql(UpdateSql::forTable("TSTITENS", {"CODITEM"},
                                                  {"CODITEM", "CODOS", "DESCRICAO"}));
        m_itens->setGenerator(QStringLiteral("CODITEM"), QStringLiteral("GEN_TSTITENS"));
        m_itens->onNewRecord(
            [this](Dataset &line) { line["CODOS"].setValue((*m_os)["CODOS"].value()); });
        // The master supplies :CODOS, which is why it is linked before opening and m_os is opened
        // first.
        m_itens->setMasterSource(m_dsOs.get());
        m_os->open();
        m_itens->open();

        // Sets up three distinct values for the header: 'Inicial' is committed, 'Antes' is posted
        // here, and 'Durante' is written later inside the savepoint. After a failure 'Antes' shows
        // that the undo went back far enough and no further.
        m_os->edit();
        (*m_os)["NRSERIE"].setValue(QStringLiteral("Antes"));
        m_os->post();
        addLine(QStringLiteral("Anterior"));
    }

    void cleanup()
    {
        // Users go before what they use: datasets, then the transaction, then the database.
        m_itens.reset();
        m_dsOs.reset();
        m_os.reset();
        m_tx.reset();
        m_db.reset();
    }

    void successKeepsTheWorkInTheTransaction()
    {
        runInSavepoint(*m_tx, {m_os.get(), m_itens.get()}, [this] {
            m_os->edit();
            (*m_os)["NRSERIE"].setValue(QStringLiteral("Durante"));
            m_os->post();
            addLine(QStringLiteral("Nova"));
        });
        QCOMPARE(shownLines(), (QStringList{"Anterior", "Nova"}));
        // The second connection can see the work only once it is committed.
        m_tx->commitRetaining();
        auto other = m_db->connectAgain();
        fb::Transaction otherTx(*other);
        QCOMPARE(fb::selectValue(otherTx, QString::fromLatin1(kLines)).toString(),
                 QStringLiteral("Anterior,Nova"));
        QCOMPARE(fb::selectValue(otherTx, "SELECT NRSERIE FROM TSTOS").toString(),
                 QStringLiteral("Durante"));
    }

    void failureLeavesTheEarlierWorkAndShowsIt_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("database refuses the third line") << "refused" << "CK_TSTITENS";
        QTest::newRow("an error of the program") << "thrown" << "Falha no meio";
        QTest::newRow("header and a line still in edit") << "editing" << "Falha no meio";
    }

    void failureLeavesTheEarlierWorkAndShowsIt()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        try {
            runInSavepoint(*m_tx, {m_os.get(), m_itens.get()}, [&] {
                m_os->edit();
                (*m_os)["NRSERIE"].setValue(QStringLiteral("Durante"));
                // In the "editing" case the header stays in edit with an unposted value, so there
                // is nothing in the database to undo, only in the dataset.
                if (failure != "editing")
                    m_os->post();
                addLine(QStringLiteral("Primeira"));
                addLine(QStringLiteral("Segunda"));
                // The constraint makes this call throw, so the throw at the end of the callback is
                // not reached and the message is the server's.
                if (failure == "refused")
                    addLine(QStringLiteral("Recusado"));
                if (failure == "editing") {
                    m_itens->first();
                    m_itens->edit();
                    (*m_itens)["DESCRICAO"].setValue(QStringLiteral("Mudada"));
                }
                throw std::runtime_error("Falha no meio");
            });
            QFAIL("the failure did not reach the caller");
        } catch (const std::exception &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
        }
        // Both sides must be back at the earlier work, and both datasets out of edit and in
        // Browse, even where a change was never posted.
        QCOMPARE(serial(), QStringLiteral("Antes"));
        QCOMPARE(lines(), QStringLiteral("Anterior"));
        QCOMPARE(m_os->state(), DatasetState::Browse);
        QCOMPARE((*m_os)["NRSERIE"].asString(), QStringLiteral("Antes"));
        QCOMPARE(m_itens->state(), DatasetState::Browse);
        QCOMPARE(shownLines(), QStringList{"Anterior"});

        // The transaction goes on: the earlier work is committed as it stood.
        m_tx->commitRetaining();
        auto other = m_db->connectAgain();
        fb::Transaction otherTx(*other);
        QCOMPARE(fb::selectValue(otherTx, QString::fromLatin1(kLines)).toString(),
                 QStringLiteral("Anterior"));
        QCOMPARE(fb::selectValue(otherTx, "SELECT NRSERIE FROM TSTOS").toString(),
                 QStringLiteral("Antes"));
    }

    void datasetThatCannotRereadIsClosed()
    {
        bool refuse = false;
        // The flag is raised just before the failure, so the handler lets normal opening through
        // and breaks only the reread that follows the undo.
        m_itens->afterOpen([&](Dataset &) {
            if (refuse)
                throw fb::Error(QStringLiteral("Itens indisponíveis"));
        });
        try {
            runInSavepoint(*m_tx, {m_itens.get()}, [&] {
                addLine(QStringLiteral("Primeira"));
                refuse = true;
                throw fb::Error(QStringLiteral("Falha no meio"));
            });
            QFAIL("the failure did not reach the caller");
        } catch (const fb::Error &error) {
            // The caller must get the error that caused the undo, not the later one from the
            // failed reread.
            QCOMPARE(error.message(), QStringLiteral("Falha no meio"));
        }
        // A dataset that cannot be reread is closed, since it would otherwise go on showing the
        // line that was undone.
        QVERIFY(!m_itens->isOpen());
        QCOMPARE(lines(), QStringLiteral("Anterior"));
    }

    void innerFailureUndoesOnlyItsOwnWork()
    {
        runInSavepoint(*m_tx, {m_itens.get()}, [&] {
            addLine(QStringLiteral("Fora 1"));
            // The inner error is caught inside the outer callback, so the outer savepoint carries
            // on and keeps 'Fora 1'.
            QVERIFY_THROWS_EXCEPTION(fb::Error, runInSavepoint(*m_tx, {m_itens.get()}, [&] {
                addLine(QStringLiteral("Dentro"));
                throw fb::Error(QStringLiteral("Falha de dentro"));
            }));
            // The dataset was reread by the inner undo and must still accept new lines.
            addLine(QStringLiteral("Fora 2"));
        });
        QCOMPARE(lines(), QStringLiteral("Anterior,Fora 1,Fora 2"));
        QCOMPARE(shownLines(), (QStringList{"Anterior", "Fora 1", "Fora 2"}));
    }
};

QTEST_GUILESS_MAIN(TstSavepointScope)
#include "tst_savepointscope.moc"
