/*
 * Writes the orders in chunks, each an EXECUTE BLOCK that inserts orders with their lines and
 * descriptions and, for closed ones, the sale and its payments. blockTemplate fills in what is the
 * same for the whole run; insertBulkOrders adds the numbers of each chunk and runs it in its own
 * transaction. The block counts keys in variables and hands them back to the generators at its
 * end, where the next chunk reads them, so chunks must run one after another with nothing else
 * drawing from those generators. Customers and products must already exist.
 */
#include "BulkParts.h"

#include "BulkTexts.h"
#include "SqlTemplate.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDate>

namespace dbscript {

namespace {

// The size of one transaction as well as of one block. A larger value means fewer commits, but
// more rows to undo when a block fails and longer gaps between progress messages.
constexpr int kOrdersPerBlock = 10000;
// An order's opening day follows its place in the run, not a random draw, so dates rise with the
// keys. In a run of 3650 orders two fall on each day, and the last one, at offset 3649, opens on
// day 1824, which is yesterday. Customers are registered at least 1826 days back (see
// procedureText), so a longer history here needs older customers there.
constexpr int kHistoryDays = 5 * 365;
// Part numbers are a fixed list, not random numbers made up in the block, because the block copies
// the trigrams of a text from BULKTRIGRAMAS by its code. A number invented there would have no
// trigrams to copy.
constexpr int kPartNumbers = 3000;

/// The keys of the tables an order fills, continued from their generators
/// inside the block and moved on at its end.
const char *const kKeys[][2] = {
    {"IT", "GEN_ITENSOS"},       {"MOOS", "GEN_MOOS"},
    {"TECOS", "GEN_TECNICOSOS"}, {"DESP", "GEN_DESPESASOS"},
    {"SERV", "GEN_SERVICOS"},    {"MOV", "GEN_MOVIMENTOSPRODUTOS"},
    {"CONTA", "GEN_CONTASPAGARRECEBER"}, {"PARC", "GEN_PARCELASCONTAS"},
    {"DIN", "GEN_DINHEIRO"},     {"CART", "GEN_CARTOESCONTAS"},
    {"CHEQ", "GEN_CHEQUES"},     {"CHC", "GEN_CHCONTAS"},
    {"CX", "GEN_CAIXAMOV"},      {"ME", "GEN_MOVESTOQUE"},
};

/// One chunk of orders written inside the engine. The payment plans and
/// their days are the demo shop's: 1 "À vista", 2 "30 dias", 3 "30/60/90
/// dias", 4 "Entrada + 30 dias"; a closing ends in condition 6 or 7.
const char *const kOrderBlock = R"(
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE CODOS INTEGER;
DECLARE CLI INTEGER;
DECLARE NOME VARCHAR(70);
DECLARE DOC VARCHAR(14);
DECLARE FILIAL INTEGER;
DECLARE FUNC INTEGER;
DECLARE DT DATE;
DECLARE DTF DATE;
DECLARE HF TIME;
DECLARE FIN VARCHAR(1);
DECLARE COND INTEGER;
DECLARE PROD INTEGER;
DECLARE PRECO DOUBLE PRECISION;
DECLARE QTD INTEGER;
DECLARE TOTAL DOUBLE PRECISION;
DECLARE MO INTEGER;
DECLARE VMO DOUBLE PRECISION;
DECLARE R DOUBLE PRECISION;
DECLARE K INTEGER;
DECLARE PLANO INTEGER;
DECLARE TIPODESC VARCHAR(1);
DECLARE DESCONTO DOUBLE PRECISION;
DECLARE FINAL DOUBLE PRECISION;
DECLARE VDIN DOUBLE PRECISION;
DECLARE VCART DOUBLE PRECISION;
DECLARE VCHEQ DOUBLE PRECISION;
DECLARE VCH DOUBLE PRECISION;
DECLARE NPARC INTEGER;
DECLARE NCHEQ INTEGER;
DECLARE VPARC DOUBLE PRECISION;
DECLARE DIAS INTEGER;
DECLARE F1 INTEGER;
DECLARE F2 INTEGER;
DECLARE F3 INTEGER;
DECLARE F4 INTEGER;
DECLARE F5 INTEGER;
DECLARE F6 INTEGER;
DECLARE TEXTO VARCHAR(1000);
DECLARE T INTEGER;
DECLARE BANCO VARCHAR(250);
DECLARE N BIGINT;
{KEYDECLARATIONS}
BEGIN
{KEYSTART}
    WHILE (I < {COUNT}) DO
    BEGIN
        CODOS = {FIRSTORDER} + I;
        CLI = {FIRSTCUSTOMER} + CAST(FLOOR(RAND() * {CUSTOMERS}) AS INTEGER);
        SELECT C.NOME, D.CPFCNPJ FROM CLIENTES C
            LEFT JOIN DOCUMENTOSCLIENTES D ON D.CODCLIENTE = C.CODCLIENTE
            WHERE C.CODCLIENTE = :CLI INTO :NOME, :DOC;
        DT = DATE '{FIRSTDATE}' + CAST(FLOOR((CODOS - {FIRSTOFRUN}) * {DAYS}.0 / {ORDERSOFRUN})
                                       AS INTEGER);
        FILIAL = 1 + CAST(FLOOR(RAND() * 2) AS INTEGER);
        FUNC = CASE CAST(FLOOR(RAND() * 3) AS INTEGER) WHEN 0 THEN 1 WHEN 1 THEN 2 ELSE 4 END;
        R = RAND();
        FIN = CASE WHEN R < 0.9 THEN 'S' ELSE 'N' END;
        COND = CASE WHEN FIN = 'S' THEN CASE WHEN R < 0.87 THEN 6 ELSE 7 END
                    ELSE 1 + CAST(FLOOR(RAND() * 5) AS INTEGER) END;
        DTF = CASE WHEN FIN = 'S' THEN DT + CAST(FLOOR(RAND() * 10) AS INTEGER) END;
        HF = TIME '08:00' + CAST(FLOOR(RAND() * 36000) AS INTEGER);
        TOTAL = 0;

        K = 0;
        WHILE (K < 2) DO
        BEGIN
            PROD = {FIRSTPRODUCT} + CAST(FLOOR(RAND() * {PRODUCTS}) AS INTEGER);
            SELECT PRECOVENDA FROM PRODUTOS WHERE CODPRODUTO = :PROD INTO :PRECO;
            QTD = 1 + CAST(FLOOR(RAND() * RAND() * 4) AS INTEGER);
            IT = IT + 1;
            INSERT INTO ITENSOS (CODITENSOS, CODOS, CODPRODUTO, VALOR, QTD, COMISSAO, BAIXADO,
                                 CODUNIDADE)
                VALUES (:IT, :CODOS, :PROD, :PRECO, :QTD, 3, :FIN, 1);
            -- A line marked taken has its stock movement, as the write-off leaves it.
            IF (FIN = 'S') THEN
            BEGIN
                ME = ME + 1;
                INSERT INTO MOVESTOQUE (CODMOVESTOQUE, CODPRODUTO, CODUNIDADE, CODFILIAL,
                                        CODFUNCIONARIO, QTD, TIPO, DATA, HORA)
                    VALUES (:ME, :PROD, 1, :FILIAL, :FUNC, :QTD, '-', :DTF, :HF);
            END
            TOTAL = TOTAL + PRECO * QTD;
            K = K + 1;
        END

        MO = 1 + CAST(FLOOR(RAND() * 6) AS INTEGER);
        SELECT VALOR FROM MAODEOBRA WHERE CODMO = :MO INTO :VMO;
        MOOS = MOOS + 1;
        INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) VALUES (:MOOS, :CODOS, :MO, :VMO);
        TOTAL = TOTAL + VMO;
        TECOS = TECOS + 1;
        INSERT INTO TECNICOSOS (CODTECNICOSOS, CODFUNCIONARIO, CODOS, COMISSAO, TOTALCOMISSAO)
            VALUES (:TECOS, 2 + CAST(FLOOR(RAND() * 2) AS INTEGER), :CODOS, 10, :VMO * 0.1);
        IF (RAND() < 0.05) THEN
        BEGIN
            DESP = DESP + 1;
            INSERT INTO DESPESASOS (CODDESPESAOS, CODTIPODESPESA, CODOS, VALOR)
                VALUES (:DESP, 1 + CAST(FLOOR(RAND() * 3) AS INTEGER), :CODOS, 25);
            TOTAL = TOTAL + 25;
        END

        INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, CODEQUIPAMENTO, CODMARCA, DATAABERTURA,
                        HORAABERTURA, DATAFECHAMENTO, NRSERIE, FINALIZADA, TOTAL, CODMODELO,
                        SOLICITANTE, CODFILIAL, CODDEFEITO, CODEMPRESA, CODENDERECOCLI,
                        HORAFECHAMENTO, HORAINICIO)
            VALUES (:CODOS, :CLI, :COND, 1 + CAST(FLOOR(RAND() * 6) AS INTEGER),
                    1 + CAST(FLOOR(RAND() * 5) AS INTEGER), :DT,
                    TIME '08:00' + CAST(FLOOR(RAND() * 36000) AS INTEGER), :DTF,
                    'SN' || LPAD(CAST(MOD(:CODOS * 7919, 100000000) AS VARCHAR(8)), 8, '0'),
                    :FIN, :TOTAL, 1 + CAST(FLOOR(RAND() * 6) AS INTEGER),
                    LEFT(:NOME, 40), :FILIAL, 1 + CAST(FLOOR(RAND() * 6) AS INTEGER), 1,
                    {FIRSTADDRESS} + :CLI - {FIRSTCUSTOMER},
                    CASE WHEN :FIN = 'S' THEN :HF END, TIME '08:30');

        -- The description: its texts stand between blanks, so its trigrams
        -- are theirs together.
        R = RAND();
        IF (R < 0.9) THEN
        BEGIN
            F1 = {HEADING};
            TEXTO = {TEXT1};
            F2 = NULL;
            F3 = NULL;
            F4 = NULL;
            F5 = NULL;
            F6 = NULL;
            IF (R < 0.85) THEN
            BEGIN
                F2 = {ACTION};
                F3 = {OBJECT};
                F4 = {DETAIL};
                TEXTO = TEXTO || ' ' || {TEXT2} || ' ' || {TEXT3} || ' ' || {TEXT4};
                IF (RAND() < 0.6) THEN
                BEGIN
                    F5 = {NOTE};
                    R = RAND();
                    TEXTO = TEXTO || CASE WHEN R < 0.6 THEN ' '
                                          WHEN R < 0.8 THEN ASCII_CHAR(10)
                                          ELSE ASCII_CHAR(13) || ASCII_CHAR(10) END || {TEXT5};
                END
                IF (RAND() < 0.3) THEN
                BEGIN
                    F6 = {PARTNUMBER};
                    TEXTO = TEXTO || ' ' || {TEXT6};
                END
            END
            INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:CODOS, :TEXTO);
            INSERT INTO DESCRICAOOSTRIGRAMAS (TRIGRAMA, CODOS)
                SELECT DISTINCT TRIGRAMA, :CODOS FROM BULKTRIGRAMAS
                WHERE CODTEXTO IN (:F1, :F2, :F3, :F4, :F5, :F6);
        END

        IF (FIN = 'S') THEN
        BEGIN
            SERV = SERV + 1;
            MOV = MOV + 1;
            CONTA = CONTA + 1;
            INSERT INTO MOVIMENTOSPRODUTOS (CODMOVIMENTO, CODIGOCONTABIL, CODFUNCIONARIO,
                                            CODFILIAL, DATA, TIPO, HORA)
                VALUES (:MOV, '1.1.01', :FUNC, :FILIAL, :DTF, 'S', :HF);
            INSERT INTO SERVICOS (CODSERVICO, CODMOVIMENTO, CODOS, TOTAL)
                VALUES (:SERV, :MOV, :CODOS, :TOTAL);
            INSERT INTO CLIENTEMOVIMENTO (CODMOVIMENTO, CODCLIENTE) VALUES (:MOV, :CLI);

            R = RAND();
            TIPODESC = CASE WHEN R < 0.08 THEN '%' ELSE '$' END;
            DESCONTO = CASE WHEN R < 0.08 THEN 5 * (1 + CAST(FLOOR(RAND() * 2) AS INTEGER))
                            WHEN R < 0.15 THEN ROUND(:TOTAL * 0.05, 0)
                            ELSE 0 END;
            FINAL = TOTAL - CASE WHEN TIPODESC = '%' THEN DESCONTO * TOTAL / 100
                                 ELSE DESCONTO END;

            R = RAND();
            PLANO = CASE WHEN R < 0.55 THEN 1 WHEN R < 0.75 THEN 3 WHEN R < 0.85 THEN 2
                         WHEN R < 0.93 THEN 4 ELSE 2 END;
            VDIN = CASE WHEN R < 0.40 THEN ROUND(FINAL, 4)
                        WHEN R >= 0.85 AND R < 0.93 THEN ROUND(FINAL * 0.3, 2)
                        WHEN R >= 0.93 AND R < 0.96 THEN ROUND(FINAL * 0.2, 2)
                        ELSE 0 END;
            VCART = CASE WHEN R >= 0.40 AND R < 0.55 THEN ROUND(FINAL, 4) ELSE 0 END;
            VCHEQ = CASE WHEN R >= 0.93 THEN ROUND(FINAL - VDIN, 4) ELSE 0 END;
            NPARC = CASE PLANO WHEN 3 THEN 3 WHEN 4 THEN 2
                               WHEN 2 THEN CASE WHEN R < 0.93 THEN 1 ELSE 0 END ELSE 0 END;
            VPARC = CASE WHEN NPARC > 0 THEN ROUND((FINAL - VDIN) / NPARC, 4) ELSE 0 END;

            INSERT INTO DADOSMOVIMENTO (CODMOVIMENTO, VALORMOVIMENTO, DESCONTO, ACRESCIMO,
                                        TOTALFINAL, TIPODESCONTO, TIPOACRESCIMO, DINHEIRO,
                                        TROCO)
                VALUES (:MOV, :TOTAL, :DESCONTO, 0, :FINAL, :TIPODESC, '$', :VDIN, 0);
            INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO, CODPLANOPGTO, TIPO)
                VALUES (:CONTA, :MOV, :PLANO, 'S');

            IF (VDIN > 0) THEN
            BEGIN
                DIN = DIN + 1;
                INSERT INTO DINHEIRO (CODDINHEIRO, CODCONTA, VALOR, DATA)
                    VALUES (:DIN, :CONTA, :VDIN, :DTF);
                CX = CX + 1;
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, :HF, 'VENDA A VISTA', 'VENDA', 'DINHEIRO', :VDIN, :MOV,
                            :FILIAL);
            END
            IF (VCART > 0) THEN
            BEGIN
                CART = CART + 1;
                INSERT INTO CARTOESCONTAS (CODCARTAOCONTA, CODCONTA, BANDEIRA, PARCELAS, VALOR,
                                           DATA)
                    VALUES (:CART, :CONTA, CASE WHEN RAND() < 0.5 THEN 'Crédito' ELSE 'Débito'
                                           END, 1, :VCART, :DTF);
                CX = CX + 1;
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, :HF, :NOME, 'VENDA', 'CARTAO', :VCART, :MOV, :FILIAL);
            END
            IF (NPARC > 0) THEN
            BEGIN
                K = 1;
                WHILE (K <= NPARC) DO
                BEGIN
                    DIAS = CASE PLANO WHEN 3 THEN 30 * K WHEN 4 THEN 30 * (K - 1) ELSE 30 END;
                    PARC = PARC + 1;
                    INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA,
                                                VENCIMENTO, DOCUMENTO, PAGO, STATUS,
                                                CODSITUACAO)
                        VALUES (:PARC, :CONTA, :K, :VPARC, :DTF + :DIAS,
                                :PARC + {DOCUMENTOFFSET},
                                CASE WHEN :DTF + :DIAS < CURRENT_DATE THEN 'S' ELSE 'N' END,
                                'A', 1);
                    K = K + 1;
                END
                CX = CX + 1;
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, :HF, :NOME, 'VENDA', 'A PRAZO', ROUND(:VPARC * :NPARC, 4),
                            :MOV, :FILIAL);
            END
            IF (VCHEQ > 0) THEN
            BEGIN
                NCHEQ = 1 + CAST(FLOOR(RAND() * 2) AS INTEGER);
                K = 1;
                WHILE (K <= NCHEQ) DO
                BEGIN
                    VCH = CASE WHEN K < NCHEQ THEN ROUND(VCHEQ / NCHEQ, 2)
                               ELSE VCHEQ - (NCHEQ - 1) * ROUND(VCHEQ / NCHEQ, 2) END;
                    CHEQ = CHEQ + 1;
{PICKBANK}
                    INSERT INTO CHEQUES (CODCHEQUE, AGENCIA, BANCO, CONTA, CPFCNPJ, NRCHEQUE,
                                         VALOR, VENCIMENTO, TIPO, DATAEMISSAO)
                        VALUES (:CHEQ, LPAD(CAST(FLOOR(RAND() * 10000) AS INTEGER), 4, '0'),
                                :BANCO,
                                LPAD(CAST(FLOOR(RAND() * 100000) AS INTEGER), 5, '0') || '-'
                                    || CAST(FLOOR(RAND() * 10) AS INTEGER),
                                :DOC, LPAD(CAST(FLOOR(RAND() * 1000000) AS INTEGER), 6, '0'),
                                :VCH, :DTF + 30 * :K, 'R', :DTF);
                    CHC = CHC + 1;
                    INSERT INTO CHCONTAS (CODCHCONTA, CODCONTA, CODCHEQUE, PGCOMISSAO)
                        VALUES (:CHC, :CONTA, :CHEQ, 'N');
                    K = K + 1;
                END
                CX = CX + 1;
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, :HF, :NOME, 'VENDA', 'CHEQUE', :VCHEQ, :MOV, :FILIAL);
            END
        END
        I = I + 1;
    END
    N = GEN_ID(GEN_OS, {FIRSTORDER} + {COUNT} - 1 - GEN_ID(GEN_OS, 0));
{KEYEND}
END)";

/// One line per key: \a pattern with {KEY} the variable and {GENERATOR} its generator.
QString keyLines(const char *pattern)
{
    // One pattern is repeated for the 14 entries of kKeys, so "DECLARE {KEY} BIGINT;" starts with
    // "DECLARE IT BIGINT;". Declarations, start values and end values all come from this table, so
    // a key added to it gets all three; the block itself still has to count it up before each
    // insert.
    QString lines;
    for (const auto &key : kKeys)
        lines += fillSqlTemplate(QString::fromLatin1(pattern),
                                 {{QStringLiteral("KEY"), QLatin1String(key[0])},
                                  {QStringLiteral("GENERATOR"), QLatin1String(key[1])}});
    return lines;
}

QStringList partNumbers()
{
    QStringList texts;
    // The texts run from PN-10000 and PN-10029 up to PN-96971 (10000 + 2999 * 29), so the numbers
    // are all different and all have five digits.
    for (int i = 0; i < kPartNumbers; ++i)
        texts << QStringLiteral("Ref. peça PN-%1.").arg(10000 + i * 29);
    return texts;
}

/// The block of a chunk, all but the chunk's numbers; the texts it picks are
/// added to \a texts, whose trigrams are read afterwards.
QString blockTemplate(BulkTexts &texts)
{
    using namespace vocabulary;
    // In the order of the description: F1 .. F6 hold the codes, TEXT1 ..
    // TEXT6 read their texts.
    const QList<QPair<QString, BulkTexts::List>> parts{
        {QStringLiteral("HEADING"), texts.add(solutionHeading())},
        {QStringLiteral("ACTION"), texts.add(serviceActions())},
        {QStringLiteral("OBJECT"), texts.add(serviceObjects())},
        {QStringLiteral("DETAIL"), texts.add(serviceDetails())},
        {QStringLiteral("NOTE"), texts.add(serviceNotes())},
        {QStringLiteral("PARTNUMBER"), texts.add(partNumbers())},
    };
    // GEN_ID with a step of 0 reads a generator without moving it. KEYSTART loads each key that
    // way, and KEYEND moves the generator by the difference: one that stood at 100 when the block
    // had used 20 keys is moved by 120 - 100 and ends at 120. A key the chunk did not use moves by
    // 0. N merely takes the result, since the call is wanted for its effect.
    QMap<QString, QString> values{
        {QStringLiteral("PICKBANK"), BulkTexts::pick(texts.add(banks()), QStringLiteral("BANCO"))},
        {QStringLiteral("KEYDECLARATIONS"), keyLines("DECLARE {KEY} BIGINT;\n")},
        {QStringLiteral("KEYSTART"), keyLines("    {KEY} = GEN_ID({GENERATOR}, 0);\n")},
        {QStringLiteral("KEYEND"),
         keyLines("    N = GEN_ID({GENERATOR}, {KEY} - GEN_ID({GENERATOR}, 0));\n")},
    };
    // A part's place in the list decides the number of its TEXT placeholder. Another part would
    // also need its F variable declared, reset to NULL for each order and named in the IN list
    // that collects the trigrams.
    for (int i = 0; i < parts.size(); ++i) {
        // The block stores the drawn code in an F variable before using it, because the text and
        // its trigrams must come from the same draw; two separate draws would index words the
        // description does not contain. Variables left NULL match nothing in the IN list, so a
        // description of the heading alone gets the heading's trigrams alone.
        values.insert(parts.at(i).first, BulkTexts::randomCode(parts.at(i).second));
        // TEXT1 reads the text whose code is in F1, and so on up to TEXT6 and F6. The lookup goes
        // by the variable, so it has to stand after the assignment in the block.
        values.insert(QStringLiteral("TEXT%1").arg(i + 1),
                      BulkTexts::text(QStringLiteral("F%1").arg(i + 1)));
    }
    // The placeholders that depend on the chunk, such as {FIRSTORDER} and {COUNT}, have no value
    // here and stay in the result for insertBulkOrders to fill. The block is read as UTF-8 because
    // it holds accented literals such as 'Crédito'.
    return fillSqlTemplate(QString::fromUtf8(kOrderBlock), values);
}

} // namespace

// Each order draws its customer and products from the two ranges, so neither may be empty, and
// customers and addresses must run in parallel: customer first + 7 is given address firstAddress +
// 7. About nine orders in ten are closed; those also get a closing date up to nine days after the
// opening, a stock movement per line, a sale and its payments. With a count of 0 the texts are
// still added, but no order is written.
void insertBulkOrders(fb::Attachment &attachment, BulkTexts &texts, qint64 count,
                      const BulkCustomers &customers, const BulkProducts &products,
                      const BulkProgress &progress)
{
    // Built once for all chunks, since it adds texts to the lists; doing it in the loop would add
    // them again for each chunk.
    const QString block = blockTemplate(texts);
    // Has to follow blockTemplate, which adds the last texts, and come before the first block,
    // which selects from BULKTRIGRAMAS.
    texts.readTrigrams();
    fb::Transaction transaction(attachment);
    transaction.start();
    // Read once, before any chunk has moved GEN_OS, because the order dates are measured from the
    // first order of the whole run.
    const qint64 firstOrder = generatorValue(transaction, "GEN_OS") + 1;
    // Installment documents go on from the greatest one, one per installment
    // key: the number is the key plus this offset.
    const qint64 documentOffset =
        fb::selectValue(transaction, QStringLiteral(
            "SELECT COALESCE(MAX(CAST(DOCUMENTO AS BIGINT)), 0) FROM PARCELASCONTAS "
            "WHERE DOCUMENTO SIMILAR TO '[0-9]{1,18}'")).toLongLong()
        - generatorValue(transaction, "GEN_PARCELASCONTAS");
    // Ends the reading, so that the same object can be started anew for each chunk. The offset
    // stays right for the whole run because documents and installment keys grow together: with a
    // greatest document of 5000 and the generator at 1200 it is 3800, and the next installment,
    // key 1201, gets document 5001.
    transaction.commit();
    // Taken once, so a run that passes midnight keeps one starting day for all its chunks.
    const QString firstDate = QDate::currentDate().addDays(-kHistoryDays).toString(Qt::ISODate);
    // 25000 orders make chunks of 10000, 10000 and 5000, starting at firstOrder, firstOrder +
    // 10000 and firstOrder + 20000.
    for (qint64 done = 0; done < count; done += kOrdersPerBlock) {
        const qint64 chunk = qMin<qint64>(kOrdersPerBlock, count - done);
        // FIRSTORDER moves with the chunk while FIRSTOFRUN and ORDERSOFRUN stay, which spreads the
        // dates over the run instead of starting the history again in each chunk. In a run of
        // 20000 orders from 101, the second chunk starts at 10101, and that order opens on day 912
        // (10000 * 1825 / 20000, rounded down). COUNT ends the loop and also sets GEN_OS to the
        // chunk's last order.
        const QString sql = fillSqlTemplate(block, {
            {QStringLiteral("FIRSTORDER"), QString::number(firstOrder + done)},
            {QStringLiteral("COUNT"), QString::number(chunk)},
            {QStringLiteral("FIRSTCUSTOMER"), QString::number(customers.first)},
            {QStringLiteral("CUSTOMERS"), QString::number(customers.last - customers.first + 1)},
            {QStringLiteral("FIRSTADDRESS"), QString::number(customers.firstAddress)},
            {QStringLiteral("FIRSTPRODUCT"), QString::number(products.first)},
            {QStringLiteral("PRODUCTS"), QString::number(products.last - products.first + 1)},
            {QStringLiteral("FIRSTDATE"), firstDate},
            {QStringLiteral("DAYS"), QString::number(kHistoryDays)},
            {QStringLiteral("FIRSTOFRUN"), QString::number(firstOrder)},
            {QStringLiteral("ORDERSOFRUN"), QString::number(count)},
            {QStringLiteral("DOCUMENTOFFSET"), QString::number(documentOffset)},
        });
        // One transaction per chunk keeps the finished chunks in the database if a later one
        // fails.
        transaction.start();
        // The payments of a closed order add up to its final value, apart from rounding. For a
        // final value of 1000 and a draw of 0.90 the plan is 4: 300 in cash and two installments
        // of 350, due on the closing day and 30 days later. A draw of 0.95 gives plan 2 without
        // installments: 200 in cash and 800 in one or two cheques, the last of which takes what
        // rounding left over. Cash, card, installments and cheques each add one CAIXAMOV row for
        // their sum.
        attachment.executeImmediate(transaction, sql);
        transaction.commit();
        // Reported after the commit, so the number counts orders that are already stored.
        progress(QStringLiteral("ordens: %1").arg(done + chunk));
    }
}

} // namespace dbscript
