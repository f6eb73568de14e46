/*
 * Reads one product's details with a single query and copies the row into a plain struct.
 */
#include "catalogs/ProductInfo.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

std::optional<ProductInfo> loadProductInfo(fb::Transaction &transaction,
                                           const QVariant &codProduto)
{
    // A null code returns before the transaction is started or a query is run.
    if (codProduto.isNull())
        return std::nullopt;
    transaction.ensureStarted();
    // The view can hold several rows for a product; ordering by CODUNIDADE makes the single fetch
    // below take the one with the lowest unit code.
    fb::Statement statement(
        transaction,
        QStringLiteral("SELECT CODPRODUTO, DESCRICAO, REFERENCIA, CODBARRAS, FABRICANTE, "
                       "NOMECOMERCIAL, COMPOSICAO, APRESENTACAO, UNIDADE, PRECOCOMPRA, "
                       "PRECOCUSTO, PRECOVENDA, COMISSAO FROM VWPRODUTOSPESQUISA "
                       "WHERE CODPRODUTO = :CODPRODUTO ORDER BY CODUNIDADE"));
    statement.setParam(QStringLiteral("CODPRODUTO"), codProduto);
    statement.execute();
    if (!statement.fetch())
        return std::nullopt;
    ProductInfo info;
    // The positions follow the select list, from 0 for CODPRODUTO to 12 for COMISSAO, so a column
    // inserted there shifts the ones after it.
    info.codProduto = statement.value(0).toInt();
    info.descricao = statement.value(1).toString();
    info.referencia = statement.value(2).toString();
    info.codBarras = statement.value(3).toString();
    info.fabricante = statement.value(4).toString();
    info.nomeComercial = statement.value(5).toString();
    info.composicao = statement.value(6).toString();
    info.apresentacao = statement.value(7).toString();
    info.unidade = statement.value(8).toString();
    // Prices and commission stay variants, so a null can be told from zero; a null text becomes an
    // empty string.
    info.precoCompra = statement.value(9);
    info.precoCusto = statement.value(10);
    info.precoVenda = statement.value(11);
    info.comissao = statement.value(12);
    statement.close();
    return info;
}
