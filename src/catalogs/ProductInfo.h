#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace fb { class Transaction; }

/// What the information window shows of a product besides its stock.
struct ProductInfo
{
    int codProduto = 0;
    QString descricao;
    QString referencia;
    QString codBarras;
    QString fabricante;
    QString nomeComercial;
    QString composicao;
    QString apresentacao;
    QString unidade;
    QVariant precoCompra;
    QVariant precoCusto;
    QVariant precoVenda;
    QVariant comissao;
};

/// The product's first row of VWPRODUTOSPESQUISA (by unit code); nullopt for
/// an unknown code.
std::optional<ProductInfo> loadProductInfo(fb::Transaction &transaction,
                                           const QVariant &codProduto);
