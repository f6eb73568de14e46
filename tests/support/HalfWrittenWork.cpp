/*
 * Counts the rows that work cut off in the middle would leave behind: a movement lacking one of
 * its companion rows, or a row lacking the movement, account or order it points to.
 * halfWrittenWork() runs the queries of one table in order on the caller's transaction and turns
 * each non-zero count into a line of text, so a new rule needs just a new table entry. An empty
 * list means that no rule was broken.
 */
#include "HalfWrittenWork.h"

#include "platform/fb/Statement.h"

namespace {

// countSql takes no parameters and returns a single number, 0 when the rule holds; what is the
// text put before that number in a finding.
struct Check
{
    const char *what;
    const char *countSql;
};

// Links between a movement and its SERVICOS, CLIENTEMOVIMENTO, DADOSMOVIMENTO and
// CONTASPAGARRECEBER rows are tested from both sides, since either could be left alone. Entries
// that add several counts select from RDB$DATABASE because it holds exactly one row. The closing
// entry compares sums: parts of 2 and 3 marked BAIXADO need outgoing movements that add up to 5,
// and COALESCE lets a product with neither agree as 0 and 0.
const Check kChecks[] = {
    {"movimento sem registro de serviço",
     "SELECT COUNT(*) FROM MOVIMENTOSPRODUTOS M WHERE NOT EXISTS "
     "(SELECT 1 FROM SERVICOS S WHERE S.CODMOVIMENTO = M.CODMOVIMENTO)"},
    {"movimento sem cliente",
     "SELECT COUNT(*) FROM MOVIMENTOSPRODUTOS M WHERE NOT EXISTS "
     "(SELECT 1 FROM CLIENTEMOVIMENTO C WHERE C.CODMOVIMENTO = M.CODMOVIMENTO)"},
    {"movimento sem resumo de valores",
     "SELECT COUNT(*) FROM MOVIMENTOSPRODUTOS M WHERE NOT EXISTS "
     "(SELECT 1 FROM DADOSMOVIMENTO D WHERE D.CODMOVIMENTO = M.CODMOVIMENTO)"},
    {"movimento sem conta",
     "SELECT COUNT(*) FROM MOVIMENTOSPRODUTOS M WHERE NOT EXISTS "
     "(SELECT 1 FROM CONTASPAGARRECEBER C WHERE C.CODMOVIMENTO = M.CODMOVIMENTO)"},
    {"registro de serviço sem movimento ou sem O.S.",
     "SELECT COUNT(*) FROM SERVICOS S WHERE NOT EXISTS "
     "(SELECT 1 FROM MOVIMENTOSPRODUTOS M WHERE M.CODMOVIMENTO = S.CODMOVIMENTO) "
     "OR NOT EXISTS (SELECT 1 FROM OS O WHERE O.CODOS = S.CODOS)"},
    {"cliente ou resumo de movimento sem o movimento",
     "SELECT (SELECT COUNT(*) FROM CLIENTEMOVIMENTO C WHERE NOT EXISTS "
     "(SELECT 1 FROM MOVIMENTOSPRODUTOS M WHERE M.CODMOVIMENTO = C.CODMOVIMENTO)) + "
     "(SELECT COUNT(*) FROM DADOSMOVIMENTO D WHERE NOT EXISTS "
     "(SELECT 1 FROM MOVIMENTOSPRODUTOS M WHERE M.CODMOVIMENTO = D.CODMOVIMENTO)) "
     "FROM RDB$DATABASE"},
    {"conta sem movimento",
     "SELECT COUNT(*) FROM CONTASPAGARRECEBER C WHERE NOT EXISTS "
     "(SELECT 1 FROM MOVIMENTOSPRODUTOS M WHERE M.CODMOVIMENTO = C.CODMOVIMENTO)"},
    {"parcela sem conta",
     "SELECT COUNT(*) FROM PARCELASCONTAS P WHERE NOT EXISTS "
     "(SELECT 1 FROM CONTASPAGARRECEBER C WHERE C.CODCONTA = P.CODCONTA)"},
    {"dinheiro sem conta",
     "SELECT COUNT(*) FROM DINHEIRO D WHERE NOT EXISTS "
     "(SELECT 1 FROM CONTASPAGARRECEBER C WHERE C.CODCONTA = D.CODCONTA)"},
    {"cheque de conta sem a conta ou sem o cheque",
     "SELECT COUNT(*) FROM CHCONTAS L WHERE NOT EXISTS "
     "(SELECT 1 FROM CONTASPAGARRECEBER C WHERE C.CODCONTA = L.CODCONTA) "
     "OR NOT EXISTS (SELECT 1 FROM CHEQUES H WHERE H.CODCHEQUE = L.CODCHEQUE)"},
    {"lançamento de caixa sem movimento",
     "SELECT COUNT(*) FROM CAIXAMOV X WHERE NOT EXISTS "
     "(SELECT 1 FROM MOVIMENTOSPRODUTOS M WHERE M.CODMOVIMENTO = X.CODMOVIMENTO)"},
    {"O.S. faturada sem movimento",
     "SELECT COUNT(*) FROM OS O WHERE O.FINALIZADA = 'S' AND NOT EXISTS "
     "(SELECT 1 FROM SERVICOS S JOIN MOVIMENTOSPRODUTOS M ON M.CODMOVIMENTO = S.CODMOVIMENTO "
     "WHERE S.CODOS = O.CODOS)"},
    {"linha de O.S. sem a O.S.",
     "SELECT (SELECT COUNT(*) FROM ITENSOS L WHERE NOT EXISTS "
     "(SELECT 1 FROM OS O WHERE O.CODOS = L.CODOS)) + "
     "(SELECT COUNT(*) FROM MOOS L WHERE NOT EXISTS "
     "(SELECT 1 FROM OS O WHERE O.CODOS = L.CODOS)) + "
     "(SELECT COUNT(*) FROM DESPESASOS L WHERE NOT EXISTS "
     "(SELECT 1 FROM OS O WHERE O.CODOS = L.CODOS)) + "
     "(SELECT COUNT(*) FROM TECNICOSOS L WHERE NOT EXISTS "
     "(SELECT 1 FROM OS O WHERE O.CODOS = L.CODOS)) + "
     "(SELECT COUNT(*) FROM DESCRICAOOS L WHERE NOT EXISTS "
     "(SELECT 1 FROM OS O WHERE O.CODOS = L.CODOS)) FROM RDB$DATABASE"},
    // Part lines carry no key of their stock movement, so each product's
    // quantities must agree.
    {"produto com peças baixadas que o estoque não registra (ou o contrário)",
     "SELECT COUNT(*) FROM PRODUTOS P WHERE "
     "COALESCE((SELECT SUM(I.QTD) FROM ITENSOS I WHERE I.CODPRODUTO = P.CODPRODUTO "
     "AND I.BAIXADO = 'S'), 0) <> COALESCE((SELECT SUM(M.QTD) FROM MOVESTOQUE M "
     "WHERE M.CODPRODUTO = P.CODPRODUTO AND M.TIPO = '-'), 0)"},
};

} // namespace

// Reads without committing or rolling back, so the transaction stays open for the caller's further
// queries.
QStringList halfWrittenWork(fb::Transaction &transaction)
{
    QStringList found;
    for (const Check &check : kChecks) {
        const int rows = fb::selectValue(transaction, QString::fromUtf8(check.countSql)).toInt();
        // Three accounts without a movement give "conta sem movimento: 3".
        if (rows != 0)
            found << QStringLiteral("%1: %2").arg(QString::fromUtf8(check.what)).arg(rows);
    }
    return found;
}
