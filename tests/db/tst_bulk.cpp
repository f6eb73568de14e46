#include "support/TestDatabase.h"

#include "BulkGenerator.h"
#include "ScriptRunner.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QtTest>

namespace {

qint64 count(fb::Transaction &transaction, const QString &sql)
{
    return fb::selectValue(transaction, sql).toLongLong();
}

} // namespace

class TstBulk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatedShopIsConsistent();
    void scriptErrorNamesItsStatement();
};

void TstBulk::generatedShopIsConsistent()
{
    TestDatabase db(TestDatabase::Content::Demo);
    fb::Transaction &tr = db.transaction();
    const qint64 ordersBefore = count(tr, QStringLiteral("SELECT COUNT(*) FROM OS"));
    const qint64 linesBefore = count(tr, QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ITENSOS) + (SELECT COUNT(*) FROM MOOS) FROM RDB$DATABASE"));
    tr.commit();

    dbscript::BulkSize size = dbscript::BulkSize::forOrders(2000);
    dbscript::BulkGenerator(db.attachment(), size).run();
    tr.start();

    QCOMPARE(count(tr, QStringLiteral("SELECT COUNT(*) FROM OS")), ordersBefore + 2000);
    QCOMPARE(count(tr, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), 8 + size.customers);
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT (SELECT COUNT(*) FROM ITENSOS) + (SELECT COUNT(*) FROM MOOS) "
                 "FROM RDB$DATABASE")), linesBefore + 3 * 2000);

    const qint64 closed = count(tr, QStringLiteral(
        "SELECT COUNT(*) FROM OS WHERE FINALIZADA = 'S' AND CODOS > 8"));
    QVERIFY2(closed > 1700 && closed < 1900, qPrintable(QString::number(closed)));

    // Every closed order is billed, its total is its lines' total, and what
    // was paid equals the movement total (installments to four places).
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM OS O WHERE O.FINALIZADA = 'S' AND O.CODOS > 8 AND "
                 "NOT EXISTS (SELECT 1 FROM SERVICOS S WHERE S.CODOS = O.CODOS)")), 0);
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM OS O WHERE O.CODOS > 8 AND "
                 "ABS(O.TOTAL - (SELECT TOTALGERAL FROM SPTOTALOS(O.CODOS))) > 0.001")), 0);
    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM SERVICOS S WHERE S.CODOS > 8 AND "
                 "(SELECT ABS(T.TOTALGERAL - T.SOMAPAGAMENTOS) FROM TOTALMOV(S.CODMOVIMENTO) T)"
                 " > 0.001")), 0);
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
    };
    for (const auto &key : keys) {
        const qint64 next = fb::nextGeneratorValue(tr, QString::fromLatin1(key.generator));
        QCOMPARE(next, count(tr, QString::fromLatin1(key.maxKey)) + 1);
    }

    QCOMPARE(count(tr, QStringLiteral(
                 "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")), 0);
}

void TstBulk::scriptErrorNamesItsStatement()
{
    TestDatabase db;
    try {
        db.run(QStringLiteral("CREATE TABLE NOVA (X INTEGER);\n"
                              "INSERT INTO NOVA VALUES (1);\n"
                              "INSERT INTO TABELA_QUE_NAO_EXISTE VALUES (2);"));
        QFAIL("the script should fail");
    } catch (const fb::Error &error) {
        QVERIFY2(error.message().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")),
                 qPrintable(error.message()));
    }
    // Definitions are committed as they come; rows since the last commit are undone.
    QCOMPARE(count(db.transaction(), QStringLiteral("SELECT COUNT(*) FROM NOVA")), 0);
}

QTEST_GUILESS_MAIN(TstBulk)

#include "tst_bulk.moc"
