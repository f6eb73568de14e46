#pragma once

#include <QString>
#include <QVariant>

namespace fb { class Transaction; }

/// The sign SPALTERAESTOQUE takes for a movement kind: "+" for purchases and
/// entries ("CO", "CE"), "-" for sales and exits ("VE", "CS"); empty for any
/// other kind.
QString stockSign(const QString &movementKind);

/// One part line as the stock procedure needs it.
struct StockLine
{
    QVariant codProduto;
    QVariant codUnidade;
    QVariant qtd;
};

/// Runs SPALTERAESTOQUE for one line at the branch, by the employee, with the
/// sign; the movement and its item stay empty (a service order is no movement).
void postStockMovement(fb::Transaction &transaction, const StockLine &line,
                       const QVariant &codFilial, const QVariant &codFuncionario,
                       const QString &sign);
