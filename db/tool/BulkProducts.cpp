/*
 * Creates products inside the engine through a stored procedure that exists just for the run.
 * procedureText() writes its PSQL around random picks from the word lists; insertBulkProducts()
 * creates it, calls it batch by batch through runBatches() and drops it. The bar codes are
 * computed on this side and travel as one string of fixed-width slots, whose length also tells the
 * procedure how many rows to write. Codes continue from GEN_PRODUTOS, which is read first and
 * moved on after the rows are in, so the run relies on nobody else drawing product codes
 * meanwhile.
 */
#include "BulkParts.h"

#include "BulkTexts.h"
#include "Documents.h"
#include "SqlTemplate.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace dbscript {

namespace {

// The batch travels as one text of at most 8 191 characters.
constexpr int kProductsPerCall = 500;
constexpr int kBarCodeWidth = 13;

/// Writes one batch of products inside the engine; the bar codes come from
/// here, since their check digits are computed by Documents.
const char *const kProcedure = R"(
CREATE PROCEDURE BULKPRODUTOS (PRIMEIRO INTEGER, CODIGOS VARCHAR(6500) CHARACTER SET ASCII)
AS
DECLARE I INTEGER = 0;
DECLARE COD INTEGER;
DECLARE T INTEGER;
DECLARE GRUPO INTEGER;
DECLARE TIPO VARCHAR(250);
DECLARE ESPECIFICACAO VARCHAR(250);
DECLARE FABRICANTE VARCHAR(250);
DECLARE LINHA VARCHAR(250);
DECLARE COMPOSICAO VARCHAR(250);
DECLARE APRESENTACAO VARCHAR(250);
DECLARE CUSTO DOUBLE PRECISION;
DECLARE MARGEM DOUBLE PRECISION;
DECLARE PRECO DOUBLE PRECISION;
BEGIN
    WHILE (I < CHAR_LENGTH(CODIGOS) / {WIDTH}) DO
    BEGIN
        COD = PRIMEIRO + I;
{PICKS}
        CUSTO = 5 + 0.5 * CAST(FLOOR(RAND() * 2000) AS INTEGER);
        MARGEM = 40 + CAST(FLOOR(RAND() * 80) AS INTEGER);
        PRECO = ROUND(CUSTO * (100 + MARGEM) / 100, 2);
        INSERT INTO PRODUTOS (CODPRODUTO, CODMOEDA, CODFABRICANTE, CODUNIDADE, CODGRUPO,
                              DESCRICAO, CODBARRAS, PRECOCUSTO, ACRESCIMO, PRECOVENDA,
                              ESTOQUEMINIMO, COMISSAO, TIPO, STATUS, PRECOCOMPRA, REFERENCIA)
            VALUES (:COD, 1, 1 + CAST(FLOOR(RAND() * 3) AS INTEGER), 1, 1 + MOD(:GRUPO, 5),
                    LEFT(:TIPO || ' ' || :ESPECIFICACAO || ' ' || :FABRICANTE, 50),
                    SUBSTRING(:CODIGOS FROM {WIDTH} * :I + 1 FOR {WIDTH}), :CUSTO, :MARGEM, :PRECO,
                    2, 3, 'MER', CASE WHEN RAND() < 0.02 THEN 'I' ELSE 'A' END, :CUSTO * 0.95,
                    'R' || LPAD(MOD(:COD, 1000000), 6, '0'));
        INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD)
            VALUES (:COD, 1, 1, CAST(FLOOR(RAND() * 60) AS INTEGER));
        IF (RAND() < 0.3) THEN
            INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD)
                VALUES (:COD, 1, 2, CAST(FLOOR(RAND() * 20) AS INTEGER));
        -- A repair shop fills the commercial details of few products.
        IF (RAND() < 0.03) THEN
            INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL, COMPOSICAO, APRESENTACAO)
                VALUES (:COD, LEFT(:TIPO || ' ' || :FABRICANTE || ' ' || :LINHA, 70),
                        :COMPOSICAO, :APRESENTACAO);
        IF (RAND() < 0.05) THEN
        BEGIN
            INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, FATOR, PRECOCUSTO, PRECOVENDA,
                                          PADRAO, TABELAPRECO)
                VALUES (:COD, 1, 1, :CUSTO, :PRECO, 'S', 'Varejo');
            INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, FATOR, PRECOCUSTO, PRECOVENDA,
                                          PADRAO, TABELAPRECO)
                VALUES (:COD, 2, 10, :CUSTO * 10, ROUND(:PRECO * 9.5, 2), 'N', 'Atacado');
        END
        I = I + 1;
    END
END)";

// Stores the six lists in BULKTEXTOS as a side effect, so a second call would add them again under
// new codes. The picks land inside the loop and draw afresh for each row. Five of them share the
// variable T, each overwriting it, while the kind's code stays in GRUPO for the INSERT: code 12
// gives group 1 + MOD(12, 5) = 3.
QString procedureText(BulkTexts &lists)
{
    using namespace vocabulary;
    // The kind's code is kept: it also chooses the product's group.
    const QString picks =
        BulkTexts::pick(lists.add(productKinds()), QStringLiteral("TIPO"), QStringLiteral("GRUPO"))
        + BulkTexts::pick(lists.add(productSpecs()), QStringLiteral("ESPECIFICACAO"))
        + BulkTexts::pick(lists.add(productMakers()), QStringLiteral("FABRICANTE"))
        + BulkTexts::pick(lists.add(productLines()), QStringLiteral("LINHA"))
        + BulkTexts::pick(lists.add(compositions()), QStringLiteral("COMPOSICAO"))
        + BulkTexts::pick(lists.add(presentations()), QStringLiteral("APRESENTACAO"));
    return fillSqlTemplate(QString::fromUtf8(kProcedure), {
        {QStringLiteral("PICKS"), picks},
        {QStringLiteral("WIDTH"), QString::number(kBarCodeWidth)},
    });
}

} // namespace

// The tables of texts must exist until the last batch has run, since the procedure reads them. A
// count of 0 returns last = first - 1, an empty range.
BulkProducts insertBulkProducts(fb::Attachment &attachment, BulkTexts &texts, int count,
                                const BulkProgress &progress)
{
    runDefinition(attachment, procedureText(texts));
    fb::Transaction transaction(attachment);
    transaction.start();
    BulkProducts products;
    // With the generator at 120 and a count of 1,000, the run takes the codes 121 to 1120.
    products.first = int(generatorValue(transaction, "GEN_PRODUTOS")) + 1;
    products.last = products.first + count - 1;
    runBatches(transaction,
               QStringLiteral("EXECUTE PROCEDURE BULKPRODUTOS(:PRIMEIRO, :CODIGOS)"), count,
               kProductsPerCall, [&](int done, int size) {
        QString barCodes;
        for (int i = 0; i < size; ++i) {
            const int code = products.first + done + i;
            // Nine padded digits after 789 make the 12-digit base: code 121 gives 789000000121,
            // and with its check digit 7890000001212.
            barCodes += ean13FromBase(QStringLiteral("789%1").arg(code, 9, 10, QLatin1Char('0')));
        }
        return QVariantMap{{QStringLiteral("PRIMEIRO"), products.first + done},
                           {QStringLiteral("CODIGOS"), barCodes}};
    }, QStringLiteral("produtos"), progress);
    // Moves the generator over the codes written directly, from 120 to 1120 in the example, so the
    // next one drawn is free. Generators stand outside transaction control: a rollback would not
    // take this step back.
    fb::selectValue(transaction, QStringLiteral(
        "SELECT GEN_ID(GEN_PRODUTOS, %1) FROM RDB$DATABASE").arg(count));
    transaction.commit();
    // Comes after the commit because commitRetaining() had kept the transaction that ran the
    // procedure open.
    runDefinition(attachment, QStringLiteral("DROP PROCEDURE BULKPRODUTOS"));
    return products;
}

} // namespace dbscript
