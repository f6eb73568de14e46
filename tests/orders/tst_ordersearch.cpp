#include "support/TestDatabase.h"

#include "orders/OrderSearch.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Attachment.h"

#include <QtTest>

using orders::OrderSearch;

/// The browser's list read from its end holds the same orders, in the same
/// order, as the list read from its start, however the codes lie; the
/// description filter lists what the plain CONTAINING condition lists.
class TestOrderSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFromTheEndGivesTheSameRows_data();
    void readFromTheEndGivesTheSameRows();
    void descriptionFilterListsWhatContainingLists_data();
    void descriptionFilterListsWhatContainingLists();
    void locateReadsOnlyWhereTheOrderMayBe();
};

namespace {

/// Customer 1 is listed by the browser, customer 2 (status X) never.
void listedAndUnlistedCustomers(TestDatabase &db)
{
    fb::Transaction &tx = db.transaction();
    db.attachment().executeImmediate(tx, QStringLiteral(
        "INSERT INTO CLIENTES (CODCLIENTE, TIPO, NOME, STATUS) VALUES (1, 'F', 'Ana', 'A')"));
    db.attachment().executeImmediate(tx, QStringLiteral(
        "INSERT INTO CLIENTES (CODCLIENTE, TIPO, NOME, STATUS) VALUES (2, 'F', 'Rui', 'X')"));
}

QList<int> allCodes(data::Dataset &list)
{
    QList<int> codes;
    const int count = list.recordCount();
    for (int row = 0; row < count; ++row)
        codes << list.rowValue(row, list.fieldByName(QStringLiteral("CODOS"))->index()).toInt();
    return codes;
}

} // namespace

void TestOrderSearch::readFromTheEndGivesTheSameRows_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("open");
    QTest::addColumn<qint64>("generator");
    // open: the condition on the block's counter :I that makes an order open.
    QTest::newRow("dense, generator at the last code") << 3000 << 1 << "MOD(:I, 3) = 0"
                                                       << qint64(3000);
    QTest::newRow("gaps between codes") << 2000 << 7 << "MOD(:I, 2) = 0" << qint64(14000);
    QTest::newRow("codes written past the generator") << 2000 << 1 << "MOD(:I, 5) = 0"
                                                      << qint64(1200);
    QTest::newRow("open only in old history") << 6000 << 1 << ":I < 40" << qint64(6000);
    QTest::newRow("fewer than one window") << 30 << 1 << "1 = 1" << qint64(30);
    QTest::newRow("nothing open") << 500 << 1 << "1 = 0" << qint64(500);
}

void TestOrderSearch::readFromTheEndGivesTheSameRows()
{
    QFETCH(int, orders);
    QFETCH(int, step);
    QFETCH(QString, open);
    QFETCH(qint64, generator);
    TestDatabase db;
    fb::Transaction &tx = db.transaction();
    listedAndUnlistedCustomers(db);
    db.attachment().executeImmediate(tx, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO OS (CODOS, CODCLIENTE, FINALIZADA) VALUES (:I * %2, "
        "IIF(MOD(:I, 11) = 0, 2, 1), IIF(%3, 'N', 'S')); I = I + 1; END END")
        .arg(orders).arg(step).arg(open));
    db.attachment().executeImmediate(
        tx, QStringLiteral("ALTER SEQUENCE GEN_OS RESTART WITH %1").arg(generator));
    tx.commitRetaining();

    data::Dataset forward(QStringLiteral("QPesqOS"), &tx);
    OrderSearch::run(forward, OrderSearch::openOrders());
    const QList<int> expected = allCodes(forward);

    data::Dataset fromEnd(QStringLiteral("QPesqOS"), &tx);
    OrderSearch::runAtEnd(fromEnd, OrderSearch::openOrders(), OrderSearch::greatestCode(tx), 50);
    if (expected.isEmpty()) {
        QVERIFY(fromEnd.isEmpty());
        return;
    }
    QCOMPARE(fromEnd[QStringLiteral("CODOS")].asInteger(), expected.last());
    QVERIFY(fromEnd.fetchedCount() >= qMin(50, int(expected.size())));
    QCOMPARE(allCodes(fromEnd), expected);
}

void TestOrderSearch::descriptionFilterListsWhatContainingLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("common word") << "troca" << true;
    QTest::newRow("other case and accent") << "TELAS RÁPIDAS" << true;
    QTest::newRow("rare number") << "nº 1234" << true;
    QTest::newRow("shorter than a trigram") << "nº" << true;
    QTest::newRow("nowhere") << "xyz" << false;
}

void TestOrderSearch::descriptionFilterListsWhatContainingLists()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    TestDatabase db;
    fb::Transaction &tx = db.transaction();
    // Orders of a listed and of an unlisted customer, descriptions of orders
    // that do not exist, orders without a description.
    listedAndUnlistedCustomers(db);
    db.attachment().executeImmediate(tx, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3000) DO BEGIN "
        "IF (MOD(I, 10) <> 0) THEN INSERT INTO OS (CODOS, CODCLIENTE) "
        "VALUES (:I, IIF(MOD(:I, 7) = 0, 2, 1)); "
        "IF (MOD(I, 4) <> 0) THEN INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:I, "
        "'SOLUCAO: troca de ' || IIF(MOD(:I, 3) = 0, 'telas rápidas', 'fontes') "
        "|| ' nº ' || :I); I = I + 1; END END"));
    tx.commitRetaining();

    data::Dataset list(QStringLiteral("QPesqOS"), &tx);
    OrderSearch::run(list, OrderSearch::byDescription(text));
    data::Dataset plain(QStringLiteral("QPesqOS"), &tx);
    plain.setSql({QStringLiteral("SELECT * FROM SPPESQOS"),
                  QStringLiteral("WHERE STATUSCLIENTE IN ('A','B','I')"),
                  QStringLiteral("AND CODOS IN (SELECT D.CODOS FROM DESCRICAOOS D "
                                 "WHERE D.DESCRICAO CONTAINING :DESCRICAO)"),
                  QStringLiteral("ORDER BY CODOS")});
    plain.setParam(QStringLiteral("DESCRICAO"), text);
    plain.open();
    QCOMPARE(list.fieldNames(), plain.fieldNames());
    QCOMPARE(!plain.isEmpty(), found);
    QCOMPARE(allCodes(list), allCodes(plain));
    // The procedure's codes come in order, as locate() expects of the list.
    if (found)
        QVERIFY(OrderSearch::locate(list, allCodes(plain).constLast()));
}

void TestOrderSearch::locateReadsOnlyWhereTheOrderMayBe()
{
    TestDatabase db;
    fb::Transaction &tx = db.transaction();
    listedAndUnlistedCustomers(db);
    // Orders 1 to 6000, every third one open.
    db.attachment().executeImmediate(tx, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 6000) DO BEGIN "
        "INSERT INTO OS (CODOS, CODCLIENTE, FINALIZADA) VALUES (:I, 1, "
        "IIF(MOD(:I, 3) = 0, 'N', 'S')); I = I + 1; END END"));
    db.attachment().executeImmediate(tx,
                                     QStringLiteral("ALTER SEQUENCE GEN_OS RESTART WITH 6000"));
    tx.commitRetaining();
    const auto current = [](data::Dataset &list) {
        return list[QStringLiteral("CODOS")].asInteger();
    };

    data::Dataset fromEnd(QStringLiteral("QPesqOS"), &tx);
    OrderSearch::runAtEnd(fromEnd, OrderSearch::openOrders(), 6000, 50);
    const int held = fromEnd.fetchedCount();
    // A closed order among the rows held, or after the first one, is not there:
    // nothing before is read to say so.
    QVERIFY(!OrderSearch::locate(fromEnd, 5999));
    QVERIFY(!OrderSearch::locate(fromEnd, 6001));
    QCOMPARE(fromEnd.fetchedCount(), held);
    QCOMPARE(current(fromEnd), 6000);
    QVERIFY(OrderSearch::locate(fromEnd, 5700));
    QCOMPARE(current(fromEnd), 5700);
    // An order far back: windows are read until one reaches it, no further.
    QVERIFY(OrderSearch::locate(fromEnd, 3000));
    QCOMPARE(current(fromEnd), 3000);
    QVERIFY(fromEnd.hasEarlierRows());
    QVERIFY(!OrderSearch::locate(fromEnd, 2998));
    QVERIFY(fromEnd.hasEarlierRows());
    QCOMPARE(current(fromEnd), 3000);
    QVERIFY(OrderSearch::locate(fromEnd, 3));
    QCOMPARE(current(fromEnd), 3);

    // Read from its start, the list is read only up to the order.
    data::Dataset forward(QStringLiteral("QPesqOS"), &tx);
    OrderSearch::run(forward, OrderSearch::none());
    QVERIFY(OrderSearch::locate(forward, 1500));
    QCOMPARE(current(forward), 1500);
    QVERIFY(!forward.allFetched());
    QVERIFY(!OrderSearch::locate(forward, 7000));
    QCOMPARE(current(forward), 1500);
    QVERIFY(forward.allFetched());
}

QTEST_GUILESS_MAIN(TestOrderSearch)
#include "tst_ordersearch.moc"
