/*
 * Supplies fixed SQL texts as lists of lines, with the named parameters left for the caller to
 * fill. The statements on SERVICOS take :CODOS and reach the money tables through the order's
 * CODMOVIMENTO.
 */
#include "reports/OrderQueries.h"

namespace reports::orderqueries {

QStringList nomenclaturaS()
{
    return {QStringLiteral("SELECT * FROM CONFASSISTENCIA")};
}

// Inner joins: an order without a receivable, or whose receivable has no plan, gives no row, and
// one with two receivables gives two.
QStringList formaPgto()
{
    return {QStringLiteral("SELECT S.CODMOVIMENTO, CPR.CODCONTA, PP.DESCRICAO AS FORMAPGTO"),
            QStringLiteral("FROM SERVICOS S"),
            QStringLiteral("JOIN CONTASPAGARRECEBER CPR ON (CPR.CODMOVIMENTO=S.CODMOVIMENTO)"),
            QStringLiteral("JOIN PLANOSPAGAMENTO PP ON (PP.CODPLANOPGTO = CPR.CODPLANOPGTO)"),
            QStringLiteral("WHERE S.CODOS=:CODOS")};
}

// Left joins: an order without installments still gives one row, with null P columns, so a row is
// no proof of an installment.
QStringList parcelas()
{
    return {QStringLiteral("SELECT P.* FROM SERVICOS S"),
            QStringLiteral("LEFT JOIN CONTASPAGARRECEBER CPR ON (CPR.CODMOVIMENTO = S.CODMOVIMENTO)"),
            QStringLiteral("LEFT JOIN PARCELASCONTAS     P   ON (P.CODCONTA       = CPR.CODCONTA)"),
            QStringLiteral("WHERE S.CODOS=:CODOS")};
}

QStringList total()
{
    return {QStringLiteral("SELECT * FROM TOTALMOV(:CODMOVIMENTO);")};
}

QStringList contatos()
{
    return {QStringLiteral("SELECT * FROM SPCONTATOSCLI(:CODCLIENTE)")};
}

QStringList dadosMov()
{
    return {QStringLiteral("SELECT D.* FROM SERVICOS S"),
            QStringLiteral("JOIN DADOSMOVIMENTO D ON (D.CODMOVIMENTO=S.CODMOVIMENTO)"),
            QStringLiteral("WHERE S.CODOS=:CODOS")};
}

} // namespace reports::orderqueries
