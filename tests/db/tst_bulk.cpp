/*
 * Fills shops with thousands of made-up orders and checks in SQL that their rows agree with each
 * other. Most checks count the rows that break a rule and expect 0, so a failure tells how many
 * are wrong. One test compares a shop before and after BulkGenerator runs; the table of rules
 * shares a second, larger shop, built when its first rule is tried. The last test runs a script
 * that fails in its third statement and looks at the error and at what remains.
 */
#include "support/DescriptionTrigrams.h"
#include "support/TestDatabase.h"

#include "BulkGenerator.h"
#include "Documents.h"
#include "ScriptRunner.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QtTest>

namespace {

// For queries that give a single number. A null result, such as MAX over an empty table, becomes
// 0.
qint64 count(fb::Transaction &transaction, const QString &sql)
{
    return fb::selectValue(transaction, sql).toLongLong();
}

} // namespace

// The shop in m_shop is costly to make, so it lives across the rows of the rules test, which only
// read it. cleanupTestCase, which Qt Test calls after the last test, drops it.
class TstBulk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatedShopIsConsistent();
    void generatedRowsAreWhatTheDeskWouldWrite_data();
    void generatedRowsAreWhatTheDeskWouldWrite();
    void scriptErrorNamesItsStatement();
    void cleanupTestCase() { m_shop.reset(); }

private:
    // Null until generatedRowsAreWhatTheDeskWouldWrite first needs it, so running another test
    // alone does not build it.
    std::unique_ptr<TestDatabase> m_shop;
};

void TstBulk::generatedShopIsConsistent()
{
    TestDatabase db(TestDatabase::Content::Demo);
    fb::Transaction &tr = db.transaction();
    // The demo content already has orders and lines, so the checks after the run add to these
    // counts. RDB$DATABASE has exactly one row and serves to select a computed value.
    const qint64 ordersBefore = count(tr, QStringLiteral("SELECT COUNT(*) FROM OS"));
    const qint64 linesBefore = count(tr, QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ITENSOS) + (SELECT COUNT(*) FROM MOOS) FROM RDB$DATABASE"));
    // The transaction ends before the generator works and starts again after it. The generator is
    // thus not held up by it, and the counts below are made in a transaction that began after the
    // rows were written.
    tr.commit();

    dbscript::BulkSize size = dbscript::BulkSize::forOrders(2000);
    dbscript::BulkGenerator(db.attachment(), size).run();
    tr.start();

    QCOMPARE(count(tr, QStringLiteral("SELECT COUNT(*) FROM OS")), ordersBefore + 2000);
    // The 8 are the demo customers; conditions such as CODCLIENTE > 8 and CODOS > 8 below leave
    // the demo rows out in the same way.
    QCOMPARE(count(tr, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), 8 + size.customers);
    // The lines are counted over both tables together: 2000 orders must bring 6000 lines, however
    // they are divided between ITENSOS and MOOS.
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT (SELECT COUNT(*) FROM ITENSOS) + (SELECT COUNT(*) FROM MOOS) "
                 "FROM RDB$DATABASE")), linesBefore + 3 * 2000);

    // The share of closed orders is checked as a range, around nine in ten: more than 1700 and
    // fewer than 1900 of the 2000.
    const qint64 closed = count(tr, QStringLiteral(
        "SELECT COUNT(*) FROM OS WHERE FINALIZADA = 'S' AND CODOS > 8"));
    QVERIFY2(closed > 1700 && closed < 1900, qPrintable(QString::number(closed)));

    // Every closed order is billed, its total is its lines' total, and what
    // was paid equals the movement total (installments to four places).
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM OS O WHERE O.FINALIZADA = 'S' AND O.CODOS > 8 AND "
                 "NOT EXISTS (SELECT 1 FROM SERVICOS S WHERE S.CODOS = O.CODOS)")), 0);
    // The stored total is compared with the one the database's own procedure works out from the
    // order. The tolerance of 0.001 lets through rounding but not a whole centavo.
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM OS O WHERE O.CODOS > 8 AND "
                 "ABS(O.TOTAL - (SELECT TOTALGERAL FROM SPTOTALOS(O.CODOS))) > 0.001")), 0);
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM SERVICOS S WHERE S.CODOS > 8 AND "
                 "(SELECT ABS(T.TOTALGERAL - T.SOMAPAGAMENTOS) FROM TOTALMOV(S.CODMOVIMENTO) T)"
                 " > 0.001")), 0);
    // A billed order without any cash entry would be missing from the cash register although its
    // payments add up.
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM SERVICOS S WHERE S.CODOS > 8 AND NOT EXISTS "
                 "(SELECT 1 FROM CAIXAMOV C WHERE C.CODMOVIMENTO = S.CODMOVIMENTO)")), 0);

    // Generators continue after the generated keys, so new rows never collide.
    const struct { const char *generator; const char *maxKey; } keys[] = {
        {"GEN_OS", "SELECT MAX(CODOS) FROM OS"},
        {"GEN_ITENSOS", "SELECT MAX(CODITENSOS) FROM ITENSOS"},
        {"GEN_CLIENTES", "SELECT MAX(CODCLIENTE) FROM CLIENTES"},
        {"GEN_PRODUTOS", "SELECT MAX(CODPRODUTO) FROM PRODUTOS"},
        {"GEN_MOVIMENTOSPRODUTOS", "SELECT MAX(CODMOVIMENTO) FROM MOVIMENTOSPRODUTOS"},
        {"GEN_PARCELASCONTAS", "SELECT MAX(CODPARCELA) FROM PARCELASCONTAS"},
        {"GEN_CAIXAMOV", "SELECT MAX(CODCAIXAMOV) FROM CAIXAMOV"},
        {"GEN_CHEQUES", "SELECT MAX(CODCHEQUE) FROM CHEQUES"},
        {"GEN_CHCONTAS", "SELECT MAX(CODCHCONTA) FROM CHCONTAS"},
        {"GEN_MOVESTOQUE", "SELECT MAX(CODMOVESTOQUE) FROM MOVESTOQUE"},
        {"GEN_DESPESASOS", "SELECT MAX(CODDESPESAOS) FROM DESPESASOS"},
        {"GEN_DINHEIRO", "SELECT MAX(CODDINHEIRO) FROM DINHEIRO"},
        {"GEN_CARTOESCONTAS", "SELECT MAX(CODCARTAOCONTA) FROM CARTOESCONTAS"},
        {"GEN_ENDERECOSCLIENTES", "SELECT MAX(CODENDERECOCLI) FROM ENDERECOSCLIENTES"},
        {"GEN_CONTATOSCLIENTES", "SELECT MAX(CODCONTATO) FROM CONTATOSCLIENTES"},
    };
    // Taking the next value moves the generator on, so each one is asked once. The key must be
    // exactly the highest plus one: a lower one would collide with a row, a higher one would mean
    // a gap. For an empty table the expected value is 1.
    for (const auto &key : keys) {
        const qint64 next = fb::nextGeneratorValue(tr, QString::fromLatin1(key.generator));
        QCOMPARE(next, count(tr, QString::fromLatin1(key.maxKey)) + 1);
    }

    // An index left inactive would keep results right but make queries slow, which none of the
    // other checks would notice.
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")), 0);
    // The trigger that keeps the trigrams is on again and the build's own
    // tables are gone.
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_INACTIVE = 1")), 0);
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM RDB$RELATIONS "
                 "WHERE RDB$RELATION_NAME STARTING WITH 'BULK'")), 0);
    // Procedures made for the build must be gone as well as its tables.
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM RDB$PROCEDURES "
                 "WHERE RDB$PROCEDURE_NAME STARTING WITH 'BULK'")), 0);

    // Most orders are described, as the trigger would have their trigrams.
    const qint64 described = count(tr, QStringLiteral(
        "SELECT COUNT(*) FROM DESCRICAOOS WHERE CODOS > 8"));
    QVERIFY2(described > 1700 && described < 1900, qPrintable(QString::number(described)));
    // Zero means that no order's stored trigrams differ from what its description calls for.
    QCOMPARE(trigramsOutOfStep(tr), 0);

    // Every customer has a valid CPF (people) or CNPJ (companies).
    fb::Statement documents(tr, QStringLiteral(
        "SELECT C.TIPO, D.CPFCNPJ FROM CLIENTES C "
        "JOIN DOCUMENTOSCLIENTES D ON D.CODCLIENTE = C.CODCLIENTE WHERE C.CODCLIENTE > 8"));
    // The join gives one row for each customer and document; the count after the loop depends on
    // that.
    documents.execute();
    int customers = 0;
    while (documents.fetch()) {
        const QString kind = documents.value(0).toString();
        const QString number = documents.value(1).toString();
        // The check digits are worked out anew from the base, 12 digits for a company and 9 for a
        // person. The result must equal the whole stored number, so a wrong length fails as well
        // as a wrong digit.
        const QString valid = kind == QLatin1String("J") ? dbscript::cnpjFromBase(number.left(12))
                                                         : dbscript::cpfFromBase(number.left(9));
        QVERIFY2(number == valid, qPrintable(kind + QLatin1Char(' ') + number));
        ++customers;
    }
    // The join skips a customer without a document and repeats one with two; comparing the number
    // of rows catches what the loop cannot see.
    QCOMPARE(customers, size.customers);
}

void TstBulk::generatedRowsAreWhatTheDeskWouldWrite_data()
{
    // The queries are plain data, so a new rule needs only a new row whose select gives 0 for a
    // sound shop.
    QTest::addColumn<QString>("sql");
    // Each select counts the generated rows that break one rule.
    QTest::newRow("customer without one address")
        << "SELECT COUNT(*) FROM CLIENTES C WHERE C.CODCLIENTE > 8 AND (SELECT COUNT(*) FROM "
           "ENDERECOSCLIENTES E WHERE E.CODCLIENTE = C.CODCLIENTE) <> 1";
    QTest::newRow("customer without a contact")
        << "SELECT COUNT(*) FROM CLIENTES C WHERE C.CODCLIENTE > 8 AND NOT EXISTS (SELECT 1 "
           "FROM CONTATOSCLIENTES K WHERE K.CODCLIENTE = C.CODCLIENTE)";
    // It is not enough that the address exists: it must belong to the same customer as the order.
    QTest::newRow("order at another customer's address")
        << "SELECT COUNT(*) FROM OS O WHERE O.CODOS > 8 AND NOT EXISTS (SELECT 1 FROM "
           "ENDERECOSCLIENTES E WHERE E.CODENDERECOCLI = O.CODENDERECOCLI "
           "AND E.CODCLIENTE = O.CODCLIENTE)";
    // Compares two totals and not pairs of rows. MOVESTOQUE is counted whole, so it must hold no
    // movements from before the generator ran.
    QTest::newRow("line taken without its stock movement")
        << "SELECT ABS((SELECT COUNT(*) FROM ITENSOS WHERE CODOS > 8 AND BAIXADO = 'S') "
           "- (SELECT COUNT(*) FROM MOVESTOQUE)) FROM RDB$DATABASE";
    QTest::newRow("open order billed")
        << "SELECT COUNT(*) FROM SERVICOS S JOIN OS O ON O.CODOS = S.CODOS "
           "WHERE O.FINALIZADA = 'N'";
    // The account is counted and not just looked for, since two accounts for one movement are as
    // wrong as none.
    QTest::newRow("movement without customer, summary or account")
        << "SELECT COUNT(*) FROM MOVIMENTOSPRODUTOS M WHERE M.CODMOVIMENTO > 3 AND ("
           "NOT EXISTS (SELECT 1 FROM CLIENTEMOVIMENTO C WHERE C.CODMOVIMENTO = M.CODMOVIMENTO) "
           "OR NOT EXISTS (SELECT 1 FROM DADOSMOVIMENTO D WHERE D.CODMOVIMENTO = M.CODMOVIMENTO) "
           "OR (SELECT COUNT(*) FROM CONTASPAGARRECEBER A "
           "WHERE A.CODMOVIMENTO = M.CODMOVIMENTO) <> 1)";
    // Each form's total from TOTALMOV must match its entries. COALESCE turns a missing entry into
    // 0; without it the difference would be null, the comparison unknown, and a payment without an
    // entry would go uncounted.
    QTest::newRow("cash entry unlike the payment of its form")
        << "SELECT COUNT(*) FROM SERVICOS S CROSS JOIN TOTALMOV(S.CODMOVIMENTO) T "
           "WHERE S.CODOS > 8 AND ("
           "ABS(T.DINHEIRO - COALESCE((SELECT SUM(VALOR) FROM CAIXAMOV C WHERE "
           "C.CODMOVIMENTO = S.CODMOVIMENTO AND C.FORMAPGTO = 'DINHEIRO'), 0)) > 0.0001 OR "
           "ABS(T.PARCELAS - COALESCE((SELECT SUM(VALOR) FROM CAIXAMOV C WHERE "
           "C.CODMOVIMENTO = S.CODMOVIMENTO AND C.FORMAPGTO = 'A PRAZO'), 0)) > 0.0001 OR "
           "ABS(T.CHEQUE - COALESCE((SELECT SUM(VALOR) FROM CAIXAMOV C WHERE "
           "C.CODMOVIMENTO = S.CODMOVIMENTO AND C.FORMAPGTO = 'CHEQUE'), 0)) > 0.0001 OR "
           "ABS(T.CARTAO - COALESCE((SELECT SUM(VALOR) FROM CAIXAMOV C WHERE "
           "C.CODMOVIMENTO = S.CODMOVIMENTO AND C.FORMAPGTO = 'CARTAO'), 0)) > 0.0001)";
    // The inner select gives one row for each movement and form found more than once, and the
    // outer one counts those.
    QTest::newRow("two cash entries of one form")
        << "SELECT COUNT(*) FROM (SELECT CODMOVIMENTO, FORMAPGTO FROM CAIXAMOV "
           "GROUP BY CODMOVIMENTO, FORMAPGTO HAVING COUNT(*) > 1)";
    // A plan with three rows in DIAS must give three installments. Accounts without installments
    // are left out first, as a sale may be paid in full by other means.
    QTest::newRow("installments unlike the plan's days")
        << "SELECT COUNT(*) FROM CONTASPAGARRECEBER A WHERE A.CODCONTA > 3 AND EXISTS (SELECT 1 "
           "FROM PARCELASCONTAS P WHERE P.CODCONTA = A.CODCONTA) AND (SELECT COUNT(*) FROM "
           "PARCELASCONTAS P WHERE P.CODCONTA = A.CODCONTA) <> (SELECT COUNT(*) FROM DIAS D "
           "WHERE D.CODPLANOPGTO = A.CODPLANOPGTO)";
    // The difference is the number of surplus rows: 10 installments with 9 different documents
    // give 1. COUNT(DISTINCT) passes over nulls, so a missing document counts as a fault too.
    QTest::newRow("installment document repeated")
        << "SELECT COUNT(*) - COUNT(DISTINCT DOCUMENTO) FROM PARCELASCONTAS";
    QTest::newRow("cheque not linked to its account")
        << "SELECT COUNT(*) FROM CHEQUES H WHERE H.CODCHEQUE > 1 AND NOT EXISTS (SELECT 1 "
           "FROM CHCONTAS L WHERE L.CODCHEQUE = H.CODCHEQUE)";
    // Follows the cheque through its account and movement to the customer's document. IS DISTINCT
    // FROM also counts a null on one side as a difference, which <> would let pass.
    QTest::newRow("cheque of someone else")
        << "SELECT COUNT(*) FROM CHEQUES H JOIN CHCONTAS L ON L.CODCHEQUE = H.CODCHEQUE "
           "JOIN CONTASPAGARRECEBER A ON A.CODCONTA = L.CODCONTA "
           "JOIN CLIENTEMOVIMENTO M ON M.CODMOVIMENTO = A.CODMOVIMENTO "
           "JOIN DOCUMENTOSCLIENTES D ON D.CODCLIENTE = M.CODCLIENTE "
           "WHERE H.CODCHEQUE > 1 AND H.CPFCNPJ IS DISTINCT FROM D.CPFCNPJ";
}

void TstBulk::generatedRowsAreWhatTheDeskWouldWrite()
{
    QFETCH(QString, sql);
    if (!m_shop) {
        // One generated shop for all the rules, made at the first of them,
        // with products enough for the few that have details.
        m_shop = std::make_unique<TestDatabase>(TestDatabase::Content::Demo);
        // Ends the test's transaction before the generator works on the same database; it starts
        // again below to read the result.
        m_shop->transaction().commit();
        dbscript::BulkSize size = dbscript::BulkSize::forOrders(3000);
        size.products = 1000;
        dbscript::BulkGenerator(m_shop->attachment(), size).run();
        m_shop->transaction().start();
        // Every kind of row a closing or the catalog can leave is there.
        for (const char *table : {"CHEQUES", "CHCONTAS", "CARTOESCONTAS", "PARCELASCONTAS",
                                  "DINHEIRO", "DESPESASOS", "DETALHESPRODUTOS",
                                  "PRODUTOSUNIDADES", "CONTATOSCLIENTES"})
            QVERIFY2(count(m_shop->transaction(),
                           QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                         > 10, table);
        // Discounts are a value in a column and not rows of a table, so they need a check of their
        // own.
        QVERIFY(count(m_shop->transaction(), QStringLiteral(
                    "SELECT COUNT(*) FROM DADOSMOVIMENTO WHERE DESCONTO > 0")) > 10);
    }
    // The failing row's name tells which rule was broken, and the number how often.
    QCOMPARE(count(m_shop->transaction(), sql), 0);
}

void TstBulk::scriptErrorNamesItsStatement()
{
    TestDatabase db;
    try {
        // The first two statements are good and the third names a table that does not exist. The
        // table NOVA must therefore exist afterwards, without the row inserted before the error.
        db.run(QStringLiteral("CREATE TABLE NOVA (X INTEGER);\n"
                              "INSERT INTO NOVA VALUES (1);\n"
                              "INSERT INTO TABELA_QUE_NAO_EXISTE VALUES (2);"));
        QFAIL("the script should fail");
    } catch (const fb::Error &error) {
        // The error has to carry the name from the failing statement, so that in a long script the
        // place can be found.
        QVERIFY2(error.message().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")),
                 qPrintable(error.message()));
    }
    // Definitions are committed as they come; rows since the last commit are undone.
    QCOMPARE(count(db.transaction(), QStringLiteral("SELECT COUNT(*) FROM NOVA")), 0);
}

QTEST_GUILESS_MAIN(TstBulk)

#include "tst_bulk.moc"
