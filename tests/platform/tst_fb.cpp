/*
 * Runs the Firebird layer against a real database file created in a temporary directory and
 * dropped after the last test. One table and one generator are committed first, then each database
 * test opens its own transaction on the shared attachment, plus a second connection where it must
 * see what others see. Tests either roll back their rows or delete them and commit, so IDs such as
 * 30 can be used again and counts over ID ranges stay exact.
 */
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/ParamParser.h"
#include "platform/fb/Savepoint.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Status.h"
#include "platform/fb/Transaction.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

using namespace fb;

// Qt Test runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last. A slot ending in _data fills the rows for the slot of the same name, which then runs once
// per row.
class TstFb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory that holds its file is
    // removed.
    std::unique_ptr<Attachment> m_db;

    // Shared by create and connect, so a second connection reaches the very same file.
    ConnectParams params() const
    {
        ConnectParams p;
        p.database = m_dir.filePath(QStringLiteral("fb.fdb"));
        return p;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_db = Attachment::create(params());
        Transaction ddl(*m_db);
        m_db->executeImmediate(ddl, QStringLiteral(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(5), "
            "VALOR DOUBLE PRECISION, PRECO NUMERIC(15,2), DIA DATE, HORA TIME, "
            "MOMENTO TIMESTAMP, MEMO BLOB SUB_TYPE 1, FOTO BLOB, FIXO CHAR(4))"));
        m_db->executeImmediate(ddl, QStringLiteral("CREATE GENERATOR GEN_T"));
        // Firebird lets statements use a new table only after the DDL is committed, so this must
        // come before any test touches T.
        ddl.commit();
    }

    void namedParametersSkipQuotesAndComments_data()
    {
        // Every replaced marker becomes its own "?", while names lists each distinct name once, in
        // upper case. In the first row :ID and :id give two "?" but the single name ID.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("reused") << "SELECT * FROM T WHERE ID = :ID OR :id = 0"
                                << "SELECT * FROM T WHERE ID = ? OR ? = 0"
                                << QStringList{"ID"};
        QTest::newRow("string") << "SELECT ':X' FROM T WHERE NOME = :NOME -- :Y"
                                << "SELECT ':X' FROM T WHERE NOME = ? -- :Y"
                                << QStringList{"NOME"};
        QTest::newRow("old key") << "UPDATE T SET ID = :ID /* :Z */ WHERE ID = :OLD_ID"
                                 << "UPDATE T SET ID = ? /* :Z */ WHERE ID = ?"
                                 << QStringList{"ID", "OLD_ID"};
        // Inside EXECUTE BLOCK a colon marks a PSQL variable, so the text must come back untouched
        // and with no names.
        QTest::newRow("block") << "EXECUTE BLOCK AS DECLARE X INT; BEGIN X = :X; END"
                               << "EXECUTE BLOCK AS DECLARE X INT; BEGIN X = :X; END"
                               << QStringList{};
        // The block is recognised in lower case and behind leading comments. The next row is the
        // reverse: the words inside a comment must not switch replacement off.
        QTest::newRow("block after comments")
            << "-- soma\n/* v1 */ execute block AS DECLARE X INT; BEGIN X = :X; END"
            << "-- soma\n/* v1 */ execute block AS DECLARE X INT; BEGIN X = :X; END"
            << QStringList{};
        QTest::newRow("comment naming a block") << "/* EXECUTE BLOCK */ SELECT :X FROM T"
                                                << "/* EXECUTE BLOCK */ SELECT ? FROM T"
                                                << QStringList{"X"};
    }

    void namedParametersSkipQuotesAndComments()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QFETCH(QStringList, names);
        const ParsedSql parsed = parseNamedParams(sql);
        QCOMPARE(parsed.sql, expected);
        QCOMPARE(parsed.names, names);
    }

    void valuesRoundTripWithTheirTypes()
    {
        Transaction tr(*m_db);
        // The length is given because the data contains a zero byte, where a plain C string would
        // end.
        const QByteArray picture("\x89PNG\0\x01\x02", 7);
        // Longer than the 65,535 bytes one blob segment can hold, so the text has to travel in
        // several pieces. The accented tail shows that the end arrives intact.
        const QString memo = QString(70000, QLatin1Char('x')) + QStringLiteral("ção");
        const QDateTime moment(QDate(2026, 12, 31), QTime(23, 59, 58));
        execute(tr, QStringLiteral("INSERT INTO T VALUES (:ID, :NOME, :VALOR, :PRECO, :DIA, "
                                   ":HORA, :MOMENTO, :MEMO, :FOTO, :FIXO)"),
                {{"ID", 1}, {"NOME", QStringLiteral("Ação")}, {"VALOR", 12.5},
                 {"PRECO", 1234.56}, {"DIA", QDate(2026, 2, 28)}, {"HORA", QTime(8, 30)},
                 {"MOMENTO", moment}, {"MEMO", memo}, {"FOTO", picture}, {"FIXO", "ab"}});

        Statement select(tr, QStringLiteral("SELECT * FROM T WHERE ID = :ID"));
        // Lower case on purpose: parameter names match whatever their case.
        select.setParam(QStringLiteral("id"), 1);
        select.execute();
        QVERIFY(select.fetch());
        QCOMPARE(select.value(select.columnIndex("NOME")).toString(), QStringLiteral("Ação"));
        // The length is the declared 5 characters. "Ação" has four characters but six bytes in
        // UTF-8, so only a count in characters lets it fit.
        QCOMPARE(select.columns().at(select.columnIndex("NOME")).length, 5);
        QCOMPARE(select.value(select.columnIndex("VALOR")).toDouble(), 12.5);
        QCOMPARE(select.value(select.columnIndex("PRECO")).toDouble(), 1234.56);
        // The value is read as a double, yet the column still reports Numeric, so callers can tell
        // an exact decimal from VALOR.
        QCOMPARE(select.columns().at(select.columnIndex("PRECO")).type, ColumnType::Numeric);
        QCOMPARE(select.value(select.columnIndex("DIA")).toDate(), QDate(2026, 2, 28));
        QCOMPARE(select.value(select.columnIndex("HORA")).toTime(), QTime(8, 30));
        QCOMPARE(select.value(select.columnIndex("MOMENTO")).toDateTime(), moment);
        QCOMPARE(select.value(select.columnIndex("MEMO")).toString(), memo);
        QCOMPARE(select.value(select.columnIndex("FOTO")).toByteArray(), picture);
        // CHAR(4) pads "ab" with blanks to four characters; the layer is expected to strip them.
        QCOMPARE(select.value(select.columnIndex("FIXO")).toString(), QStringLiteral("ab"));
        QVERIFY(!select.fetch());
        tr.rollback();
    }

    void nullsBindAndReadBack()
    {
        Transaction tr(*m_db);
        // An invalid QVariant stands for NULL, for a text column and a blob alike.
        execute(tr, QStringLiteral("INSERT INTO T (ID, NOME, FOTO) VALUES (:ID, :NOME, :FOTO)"),
                {{"ID", 2}, {"NOME", QVariant()}, {"FOTO", QVariant()}});
        Statement select(tr, QStringLiteral("SELECT NOME, FOTO FROM T WHERE ID = 2"));
        select.execute();
        QVERIFY(select.fetch());
        QVERIFY(select.isNull(0));
        QVERIFY(select.value(1).isNull());
        tr.rollback();
    }

    void errorsCarryTheServersText()
    {
        Transaction tr(*m_db);
        try {
            // Twelve characters for a VARCHAR(5): the failure comes when the statement is
            // executed.
            execute(tr, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (3, :NOME)"),
                    {{"NOME", QStringLiteral("longo demais")}});
            QFAIL("a value wider than its column was accepted");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QLatin1String("truncation")), qPrintable(e.message()));
        }
        // Here the constructor itself throws, because it prepares the statement. It also shows
        // that the transaction still works after the failed insert.
        try {
            Statement bad(tr, QStringLiteral("SELECT * FROM NAO_EXISTE"));
            QFAIL("an unknown table was prepared");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QLatin1String("NAO_EXISTE")), qPrintable(e.message()));
        }
        tr.rollback();
    }

    void retainingKeepsTheTransactionAndSetsVisibility()
    {
        auto other = Attachment::connect(params());
        Transaction mine(*m_db);
        Transaction theirs(*other);
        const QString count = QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = 10");
        execute(mine, QStringLiteral("INSERT INTO T (ID) VALUES (10)"));
        QCOMPARE(selectValue(mine, count).toInt(), 1);
        // The second connection must not see the uncommitted row. After commitRetaining it counts
        // 1 in a transaction that was already running, which only read committed isolation allows;
        // a snapshot would still give 0.
        QCOMPARE(selectValue(theirs, count).toInt(), 0);
        mine.commitRetaining();
        QVERIFY(mine.isActive());
        QCOMPARE(selectValue(theirs, count).toInt(), 1);

        execute(mine, QStringLiteral("DELETE FROM T WHERE ID = 10"));
        // Undoes only the work since the last commitRetaining: the delete goes, the committed row
        // 10 stays.
        mine.rollbackRetaining();
        QVERIFY(mine.isActive());
        QCOMPARE(selectValue(mine, count).toInt(), 1);
        execute(mine, QStringLiteral("DELETE FROM T WHERE ID = 10"));
        mine.commit();
        QCOMPARE(selectValue(theirs, count).toInt(), 0);
    }

    void anotherConnectionsUnsavedChangeIsExplained_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("update") << QStringLiteral("UPDATE T SET NOME = 'b' WHERE ID = 30");
        QTest::newRow("delete") << QStringLiteral("DELETE FROM T WHERE ID = 30");
        QTest::newRow("select with lock")
            << QStringLiteral("SELECT NOME FROM T WHERE ID = 30 WITH LOCK");
    }

    void anotherConnectionsUnsavedChangeIsExplained()
    {
        QFETCH(QString, sql);
        auto other = Attachment::connect(params());
        Transaction mine(*m_db);
        Transaction theirs(*other);
        execute(mine, QStringLiteral("INSERT INTO T (ID, NOME) VALUES (30, 'a')"));
        // The row must be committed before the other connection can find and update it.
        mine.commitRetaining();
        execute(theirs, QStringLiteral("UPDATE T SET NOME = 'c' WHERE ID = 30"));
        try {
            // selectValue serves all three statements, including those that return no rows. The
            // call must fail with an error instead of waiting for the other transaction to end.
            selectValue(mine, sql);
            QFAIL("the row another connection holds was written");
        } catch (const Error &e) {
            QVERIFY(e.isConcurrentChange());
            // The message is the explanation followed by the server's own text, so neither the
            // user nor the log loses anything.
            QVERIFY2(e.message().startsWith(concurrentChangeText()), qPrintable(e.message()));
            QVERIFY2(e.message().endsWith(e.databaseText()), qPrintable(e.message()));
            QVERIFY2(e.databaseText().contains(QLatin1String("conflict")),
                     qPrintable(e.databaseText()));
        }
        // Once the other connection lets go the same work goes through.
        theirs.rollback();
        selectValue(mine, sql);
        // Changes nothing in the "delete" row, where the statement above has already removed it.
        execute(mine, QStringLiteral("DELETE FROM T WHERE ID = 30"));
        mine.commit();
    }

    void generatorsAndAffectedRows()
    {
        Transaction tr(*m_db);
        // Generators stand outside transactions and are not rolled back, so the test compares with
        // the first value instead of a fixed number.
        const qint64 first = nextGeneratorValue(tr, QStringLiteral("GEN_T"));
        QCOMPARE(nextGeneratorValue(tr, QStringLiteral("GEN_T")), first + 1);
        QVERIFY_THROWS_EXCEPTION(Error, nextGeneratorValue(tr, QStringLiteral("GEN_T; DROP")));
        execute(tr, QStringLiteral("INSERT INTO T (ID) VALUES (20)"));
        execute(tr, QStringLiteral("INSERT INTO T (ID) VALUES (21)"));
        // Matches rows 20 and 21 only, provided no other test has left an ID of 20 or more.
        Statement update(tr, QStringLiteral("UPDATE T SET NOME = 'x' WHERE ID >= 20"));
        update.execute();
        QCOMPARE(update.affectedRows(), 2);
        tr.rollback();
    }

    void savepointsUndoOnlyTheirOwnWork()
    {
        Transaction tr(*m_db);
        // LIST folds the ordered IDs into one string, so a single comparison covers which rows
        // exist.
        const QString ids = QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM T "
                                           "WHERE ID BETWEEN 30 AND 39 ORDER BY ID)");
        execute(tr, QStringLiteral("INSERT INTO T (ID) VALUES (30)"));
        {
            Savepoint outer(tr);
            execute(tr, QStringLiteral("INSERT INTO T (ID) VALUES (31)"));
            {
                Savepoint inner(tr);
                execute(tr, QStringLiteral("INSERT INTO T (ID) VALUES (32)"));
            } // not released: 32 goes
            execute(tr, QStringLiteral("INSERT INTO T (ID) VALUES (33)"));
            // Keeps 31 and 33. Row 32 was already undone when inner left its scope without a
            // release, and releasing outer does not bring it back.
            outer.release();
        }
        QCOMPARE(selectValue(tr, ids).toString(), QStringLiteral("30,31,33"));
        {
            Savepoint failed(tr);
            execute(tr, QStringLiteral("DELETE FROM T WHERE ID >= 30"));
            // Explicit rollback restores the deleted rows at once; the destructor that follows
            // must not disturb them.
            failed.rollback();
        }
        QCOMPARE(selectValue(tr, ids).toString(), QStringLiteral("30,31,33"));
        tr.rollback();
    }

    void cleanupTestCase()
    {
        // Drops the file through the attachment, so the temporary directory is left empty for
        // removal.
        m_db->dropDatabase();
    }
};

QTEST_GUILESS_MAIN(TstFb)
#include "tst_fb.moc"
