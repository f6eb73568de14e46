/*
 * Fills the customer tables in batches through a stored procedure that is created for the run and
 * dropped after it. The C++ side draws the kind and document number of each customer and packs a
 * batch into two texts; the procedure cuts them apart again, draws names, places and dates itself
 * and inserts the customer, document, address and contact rows. Customer and address keys are
 * counted up from the generators' values at the start, and those generators are moved after the
 * last batch. The key ranges returned are what the orders later draw from.
 */
#include "BulkParts.h"

#include "BulkTexts.h"
#include "Documents.h"
#include "SqlTemplate.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDate>
#include <QRandomGenerator>

namespace dbscript {

namespace {

// The batch travels as one text of at most 8 191 characters.
constexpr int kCustomersPerCall = 500;
constexpr int kDocumentWidth = 14;

/// Writes one batch of customers inside the engine; the documents come from
/// here, since their check digits are computed by Documents.
const char *const kProcedure = R"(
CREATE PROCEDURE BULKCLIENTES (
    PRIMEIRO INTEGER, PRIMEIROENDERECO INTEGER,
    TIPOS VARCHAR(500) CHARACTER SET ASCII, DOCUMENTOS VARCHAR(7000) CHARACTER SET ASCII)
AS
DECLARE I INTEGER = 0;
DECLARE COD INTEGER;
DECLARE TIPO VARCHAR(1);
DECLARE T INTEGER;
DECLARE NOME VARCHAR(200);
DECLARE PRENOME VARCHAR(250);
DECLARE SOBRENOME VARCHAR(250);
DECLARE SOBRENOME2 VARCHAR(250);
DECLARE RAMO VARCHAR(250);
DECLARE SUFIXO VARCHAR(250);
DECLARE CIDADE VARCHAR(250);
DECLARE RUA VARCHAR(250);
DECLARE COMPLEMENTO VARCHAR(250);
DECLARE BAIRRO VARCHAR(250);
DECLARE R DOUBLE PRECISION;
BEGIN
    WHILE (I < CHAR_LENGTH(TIPOS)) DO
    BEGIN
        COD = PRIMEIRO + I;
        TIPO = SUBSTRING(TIPOS FROM I + 1 FOR 1);
{PICKS}
        IF (TIPO = 'J') THEN
            NOME = SOBRENOME || ' ' || RAMO || ' ' || SUFIXO;
        ELSE
            NOME = PRENOME || ' ' || SOBRENOME || ' ' || SOBRENOME2;
        NOME = LEFT(NOME, 70);
        R = RAND();
        INSERT INTO CLIENTES (CODCLIENTE, TIPO, NOME, DATACADASTRO, CODSITUACAO, STATUS, LIMITE)
            VALUES (:COD, :TIPO, :NOME,
                    DATE '{OLDEST}' + CAST(FLOOR(RAND() * {SPAN}) AS INTEGER), 1,
                    CASE WHEN :R < 0.92 THEN 'A' WHEN :R < 0.97 THEN 'B' ELSE 'I' END,
                    250 * CAST(FLOOR(RAND() * 20) AS INTEGER));
        INSERT INTO DOCUMENTOSCLIENTES (CODCLIENTE, CPFCNPJ, RGIE, RAZAO, NOMEFANTASIA, DATANASC,
                                        CODFILIAL, BLOQUEARPORLIMITE, DIAVENCIMENTO)
            VALUES (:COD, TRIM(SUBSTRING(:DOCUMENTOS FROM {WIDTH} * :I + 1 FOR {WIDTH})),
                    CASE WHEN :TIPO = 'J'
                         THEN LPAD(CAST(FLOOR(RAND() * 1e12) AS BIGINT), 12, '0')
                         ELSE LPAD(CAST(FLOOR(RAND() * 1e9) AS BIGINT), 9, '0') END,
                    :NOME, CASE WHEN :TIPO = 'J' THEN LEFT(:RAMO || ' ' || :SOBRENOME, 70) END,
                    CASE WHEN :TIPO = 'F'
                         THEN DATE '1940-01-01' + CAST(FLOOR(RAND() * 23000) AS INTEGER) END,
                    1 + CAST(FLOOR(RAND() * 2) AS INTEGER),
                    CASE WHEN RAND() < 0.1 THEN 'S' ELSE 'N' END,
                    5 * (1 + CAST(FLOOR(RAND() * 5) AS INTEGER)));
        INSERT INTO ENDERECOSCLIENTES (CODENDERECOCLI, CODCLIENTE, TIPO, ENDERECO, NR,
                                       COMPLEMENTO, BAIRRO, CIDADE, UF, CEP)
            VALUES (:PRIMEIROENDERECO + :I, :COD,
                    CASE WHEN :TIPO = 'J' THEN 'COMERCIAL' ELSE 'RESIDENCIAL' END, :RUA,
                    CAST(1 + CAST(FLOOR(RAND() * 3000) AS INTEGER) AS VARCHAR(5)),
                    CASE WHEN RAND() < 0.3 THEN :COMPLEMENTO END, :BAIRRO,
                    LEFT(:CIDADE, POSITION('/', :CIDADE) - 1),
                    SUBSTRING(:CIDADE FROM POSITION('/', :CIDADE) + 1),
                    '13' || LPAD(CAST(FLOOR(RAND() * 1000000) AS INTEGER), 6, '0'));
        INSERT INTO CONTATOSCLIENTES (CODCONTATO, CODCLIENTE, TIPO, CONTATO, NOME)
            VALUES (NEXT VALUE FOR GEN_CONTATOSCLIENTES, :COD,
                    CASE WHEN :TIPO = 'J' THEN 'TELEFONE' ELSE 'CELULAR' END,
                    '(19) ' || CASE WHEN :TIPO = 'J' THEN '3' ELSE '99' END
                        || LPAD(CAST(FLOOR(RAND() * 1000) AS INTEGER), 3, '0') || '-'
                        || LPAD(CAST(FLOOR(RAND() * 10000) AS INTEGER), 4, '0'),
                    CASE WHEN :TIPO = 'J' THEN 'Recepção'
                         ELSE LEFT(:NOME, POSITION(' ', :NOME) - 1) END);
        IF (RAND() < 0.5) THEN
            INSERT INTO CONTATOSCLIENTES (CODCONTATO, CODCLIENTE, TIPO, CONTATO, NOME)
                VALUES (NEXT VALUE FOR GEN_CONTATOSCLIENTES, :COD, 'E-MAIL',
                        'cliente' || :COD || '@exemplo.com.br', LEFT(:NOME, 40));
        I = I + 1;
    END
END)";

// Leading zeros are kept, so the result has exactly count digits. The generator is taken by
// reference and moves on with each digit.
QString digits(QRandomGenerator &random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.bounded(10));
    return text;
}

QString procedureText(BulkTexts &lists)
{
    using namespace vocabulary;
    // Registration dates start 2920 days back and spread over offsets 0 to 1094, so the newest
    // customer is 1826 days old. The orders begin 1825 days back (kHistoryDays in BulkOrders.cpp),
    // so each customer is older than its orders; change these numbers together.
    const QDate oldest = QDate::currentDate().addDays(-8 * 365);
    // Held in a variable because both surnames are drawn from this one list, which is added once.
    const BulkTexts::List surname = lists.add(surnames());
    // The picks stand inside the procedure's loop, so each customer gets new draws. A city text
    // must hold a '/', since the part before it is stored as CIDADE and the part after it as UF.
    const QString picks = BulkTexts::pick(lists.add(firstNames()), QStringLiteral("PRENOME"))
                          + BulkTexts::pick(surname, QStringLiteral("SOBRENOME"))
                          + BulkTexts::pick(surname, QStringLiteral("SOBRENOME2"))
                          + BulkTexts::pick(lists.add(companyKinds()), QStringLiteral("RAMO"))
                          + BulkTexts::pick(lists.add(companySuffixes()), QStringLiteral("SUFIXO"))
                          + BulkTexts::pick(lists.add(cities()), QStringLiteral("CIDADE"))
                          + BulkTexts::pick(lists.add(streets()), QStringLiteral("RUA"))
                          + BulkTexts::pick(lists.add(complements()),
                                            QStringLiteral("COMPLEMENTO"))
                          + BulkTexts::pick(lists.add(districts()), QStringLiteral("BAIRRO"));
    return fillSqlTemplate(QString::fromUtf8(kProcedure), {
        {QStringLiteral("PICKS"), picks},
        {QStringLiteral("OLDEST"), oldest.toString(Qt::ISODate)},
        {QStringLiteral("SPAN"), QString::number(3 * 365)},
        {QStringLiteral("WIDTH"), QString::number(kDocumentWidth)},
    });
}

} // namespace

// Customer first + n owns address firstAddress + n. The order block relies on this to work out an
// address key from a customer key without a query.
BulkCustomers insertBulkCustomers(fb::Attachment &attachment, BulkTexts &texts, int count,
                                  const BulkProgress &progress)
{
    // procedureText adds its lists to texts before the definition runs, and the procedure must
    // exist before the transaction below calls it.
    runDefinition(attachment, procedureText(texts));
    fb::Transaction transaction(attachment);
    transaction.start();
    BulkCustomers customers;
    // Keys are computed, not drawn: with the generator at 40 and a count of 500 they run from 41
    // to 540. Nothing else may draw from these two generators until they are moved below.
    customers.first = int(generatorValue(transaction, "GEN_CLIENTES")) + 1;
    customers.firstAddress = int(generatorValue(transaction, "GEN_ENDERECOSCLIENTES")) + 1;
    customers.last = customers.first + count - 1;
    // The fixed seed repeats the same kinds and documents in each run; what the procedure draws
    // with RAND() does not follow it.
    QRandomGenerator random(20240501);
    runBatches(transaction, QStringLiteral("EXECUTE PROCEDURE BULKCLIENTES(:PRIMEIRO, "
                                           ":PRIMEIROENDERECO, :TIPOS, :DOCUMENTOS)"),
               count, kCustomersPerCall, [&](int done, int size) {
        QString kinds;
        QString documents;
        for (int i = 0; i < size; ++i) {
            // About one customer in ten is a company. Its CNPJ base is eight random digits and the
            // branch number 0001; a person's CPF base is nine digits.
            const bool company = random.bounded(10) == 0;
            kinds += company ? QLatin1Char('J') : QLatin1Char('F');
            documents += (company ? cnpjFromBase(digits(random, 8) + QStringLiteral("0001"))
                                  : cpfFromBase(digits(random, 9)))
                             .leftJustified(kDocumentWidth);
        }
        // The procedure loops over the length of TIPOS, so a shorter last batch needs no count of
        // its own. With done at 500, its first customer is first + 500.
        return QVariantMap{{QStringLiteral("PRIMEIRO"), customers.first + done},
                           {QStringLiteral("PRIMEIROENDERECO"), customers.firstAddress + done},
                           {QStringLiteral("TIPOS"), kinds},
                           {QStringLiteral("DOCUMENTOS"), documents}};
    }, QStringLiteral("clientes"), progress);
    // Moves both generators to the last keys used. The contacts' generator is left out because the
    // procedure takes those keys with NEXT VALUE FOR.
    fb::selectValue(transaction, QStringLiteral(
        "SELECT GEN_ID(GEN_CLIENTES, %1), GEN_ID(GEN_ENDERECOSCLIENTES, %1) FROM RDB$DATABASE")
        .arg(count));
    // Ends the transaction that used the procedure before the procedure is dropped.
    transaction.commit();
    runDefinition(attachment, QStringLiteral("DROP PROCEDURE BULKCLIENTES"));
    return customers;
}

} // namespace dbscript
