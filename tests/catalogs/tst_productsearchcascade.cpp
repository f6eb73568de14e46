/*
 * Checks in which order ProductSearchCascade tries its kinds of search for a typed text, and where
 * it stops. The cascade builds the queries and hands them one by one to a callback, which runs
 * them on a seeded database and reports whether rows came back. The recorded steps and the rows of
 * the last query are then compared with the expected ones. A second test checks the two text
 * classifiers without a database.
 */
#include "catalogs/ProductSearchCascade.h"

#include "support/TestDatabase.h"

#include "platform/fb/Statement.h"

#include <QTest>

namespace {

// Several rows are there to catch a wrong match. Product 6 has the all-digit bar code 5000,
// product 7 is written in capitals, product 2 has "impressora" in the middle of its description,
// and the inactive product 4 would match by bar code, description and composition.
const char *kSeed = R"(
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (1, 'Impressora jato de tinta', '7891000000017', '0042', 'A', 899.9);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (2, 'Cabo de impressora', '7891000000024', 'CB01', 'A', 19.9);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (3, 'Toner preto', '7891000000031', 'TN12', 'A', 150);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (4, 'Impressora matricial', '7891000000048', '0099', 'I', 500);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (5, 'Fio paralelo', '7891000000055', 'FP20', 'A', 3.5);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (6, 'Bobina 5000', '5000', '5000X', 'A', 12);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA)
    VALUES (7, 'IMPRESSORA a laser', '7891000000079', 'LZ01', 'A', 1299);
INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL, COMPOSICAO)
    VALUES (3, 'Tinta Laser Max', 'Carbono e polímero');
INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL, COMPOSICAO)
    VALUES (5, 'Fio Flex', 'Cobre estanhado');
INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL, COMPOSICAO)
    VALUES (4, 'Matrix', 'Cobre e aço');
)";

} // namespace

/// The cascade against the real search procedure of a small catalog.
class TestProductSearchCascade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cascade_data();
    void cascade();
    void recognisesCodes_data();
    void recognisesCodes();
};

// The kinds list all searches tried, in order, while lastPesquisa holds just the text passed to
// the final one. The codes are the rows of that final search in the order returned.
void TestProductSearchCascade::cascade_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("lastPesquisa");
    QTest::addColumn<QList<int>>("codes");

    // The text has 13 digits and begins with 2, so the next four, 0042, are tried as a reference.
    // That finds product 1 and the cascade stops after one step.
    QTest::newRow("shop bar code finds the reference first")
        << "2004212345678" << QStringList{"RE"} << QStringList{"0042"} << QList<int>{1};
    // No product has the reference 7777, so the full text goes through the usual steps. It is a
    // whole number, so they end with the product code.
    QTest::newRow("shop bar code without such reference goes on")
        << "2777712345678" << QStringList{"RE", "CB", "RE", "CO"}
        << QStringList{"2777712345678"} << QList<int>{};
    QTest::newRow("bar code")
        << "7891000000024" << QStringList{"CB"} << QStringList{"7891000000024"}
        << QList<int>{2};
    QTest::newRow("reference")
        << "TN12" << QStringList{"CB", "RE"} << QStringList{"TN12"} << QList<int>{3};
    QTest::newRow("bar code wins over product code")
        << "5000" << QStringList{"CB"} << QStringList{"5000"} << QList<int>{6};
    QTest::newRow("product code")
        << "5" << QStringList{"CB", "RE", "CO"} << QStringList{"5"} << QList<int>{5};
    // A whole number ends at CO, where a word would go on to DE.
    QTest::newRow("unknown number never searches descriptions")
        << "987654" << QStringList{"CB", "RE", "CO"} << QStringList{"987654"} << QList<int>{};
    // The pattern imp% matches from the beginning, which leaves out product 2. Product 7 comes
    // before product 1 because the rows are sorted by description.
    QTest::newRow("word finds descriptions beginning with it, any case")
        << "imp" << QStringList{"CB", "RE", "DE"} << QStringList{"imp%"} << QList<int>{7, 1};
    QTest::newRow("then commercial names containing it")
        << "laser max" << QStringList{"CB", "RE", "DE", "NC"} << QStringList{"%laser max%"}
        << QList<int>{3};
    // Products 4 and 5 both contain copper in their composition, but 4 is inactive.
    QTest::newRow("then compositions containing it")
        << "cobre" << QStringList{"CB", "RE", "DE", "NC", "CP"} << QStringList{"%cobre%"}
        << QList<int>{5};
    QTest::newRow("nothing at all")
        << "xyz" << QStringList{"CB", "RE", "DE", "NC", "CP"} << QStringList{"%xyz%"}
        << QList<int>{};
    QTest::newRow("inactive bar code is not found")
        << "7891000000048" << QStringList{"CB", "RE", "CO"} << QStringList{"7891000000048"}
        << QList<int>{};
    // Empty text skips the code searches and makes a single description search with a pattern that
    // matches everything.
    QTest::newRow("empty lists every active product by description")
        << "" << QStringList{"DE"} << QStringList{"%%"} << QList<int>{6, 2, 5, 7, 1, 3};
    // The text is not trimmed: "imp" followed by a blank occurs nowhere, so all five searches run
    // and fail.
    QTest::newRow("a blank typed is part of the text")
        << "imp " << QStringList{"CB", "RE", "DE", "NC", "CP"} << QStringList{"%imp %"}
        << QList<int>{};
}

void TestProductSearchCascade::cascade()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, lastPesquisa);
    QFETCH(QList<int>, codes);

    TestDatabase db;
    // The seed and the searches use the same transaction, so no commit is needed in between.
    db.run(QString::fromUtf8(kSeed));

    QList<int> lastCodes;
    // The returned value steers the cascade: true ends it, false makes it try the next kind of
    // search.
    ProductSearchCascade cascade([&](const ProductQuery &query) {
        fb::Statement statement(db.transaction(),
                                QStringLiteral("SELECT P.CODPRODUTO FROM SPPESQPRODVENDA("
                                               ":PESQUISA, :TIPO, NULL) P WHERE P.STATUS = 'A'")
                                    + (query.orderByDescription
                                           ? QStringLiteral(" ORDER BY P.DESCRICAO")
                                           : QString()));
        statement.setParam(QStringLiteral("PESQUISA"), query.pesquisa);
        statement.setParam(QStringLiteral("TIPO"), query.tipo);
        statement.execute();
        // Clearing on each call keeps the rows of the latest search only.
        lastCodes.clear();
        while (statement.fetch())
            lastCodes.append(statement.value(0).toInt());
        return !lastCodes.isEmpty();
    });

    const ProductSearchCascade::Outcome outcome = cascade.run(typed);
    QStringList ranKinds;
    for (const ProductQuery &step : outcome.steps)
        ranKinds.append(step.tipo);
    QCOMPARE(ranKinds, kinds);
    // Every data row expects at least one kind, and a mismatch above ends the test, so the step
    // list is not empty here.
    QCOMPARE(outcome.steps.last().pesquisa, lastPesquisa.first());
    QCOMPARE(outcome.found, !codes.isEmpty());
    QCOMPARE(lastCodes, codes);
}

// Varies length, first character and content separately. A shop bar code needs 13 characters
// beginning with 2, which may be letters after that. A whole number has digits only, and 13 of
// them count although they exceed a 32-bit integer.
void TestProductSearchCascade::recognisesCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shopBarCode");
    QTest::addColumn<bool>("wholeNumber");

    QTest::newRow("13 digits from 2") << "2000000000000" << true << true;
    QTest::newRow("12 digits from 2") << "200000000000" << false << true;
    QTest::newRow("13 digits from 7") << "7000000000000" << false << true;
    QTest::newRow("13 characters from 2") << "2ABCDxxxxxxxx" << true << false;
    QTest::newRow("signed") << "-12" << false << false;
    QTest::newRow("decimal") << "1,5" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestProductSearchCascade::recognisesCodes()
{
    QFETCH(QString, text);
    QFETCH(bool, shopBarCode);
    QFETCH(bool, wholeNumber);
    QCOMPARE(ProductSearchCascade::isShopBarCode(text), shopBarCode);
    QCOMPARE(ProductSearchCascade::isWholeNumber(text), wholeNumber);
}

// No widgets are involved, so the test runs without a window system.
QTEST_GUILESS_MAIN(TestProductSearchCascade)
#include "tst_productsearchcascade.moc"
