/*
 * Maps a movement kind to a stock sign and runs the stock procedure for one part line. The caller
 * gets the sign first and has to deal with the empty one before posting, because the posting
 * passes on whatever it is given.
 */
#include "data/StockWriteOff.h"

#include "platform/fb/Statement.h"

QString stockSign(const QString &movementKind)
{
    // Case and outer spaces do not matter: " ve " gives "-" just as "VE" does.
    const QString kind = movementKind.trimmed().toUpper();
    if (kind == QLatin1String("CO") || kind == QLatin1String("CE"))
        return QStringLiteral("+");
    if (kind == QLatin1String("VE") || kind == QLatin1String("CS"))
        return QStringLiteral("-");
    return {};
}

void postStockMovement(fb::Transaction &transaction, const StockLine &line,
                       const QVariant &codFilial, const QVariant &codFuncionario,
                       const QString &sign)
{
    // Runs in the caller's transaction without committing, so the stock change is undone if the
    // caller rolls back.
    fb::execute(transaction,
                QStringLiteral("EXECUTE PROCEDURE SPALTERAESTOQUE(:CODFUNCIONARIO, :CODFILIAL, "
                               ":CODPRODUTO, :CODUNIDADE, :QTD, :TIPO, :CODMOVIMENTO, "
                               ":CODITEMMOVIMENTO)"),
                {{QStringLiteral("CODFUNCIONARIO"), codFuncionario},
                 {QStringLiteral("CODFILIAL"), codFilial},
                 {QStringLiteral("CODPRODUTO"), line.codProduto},
                 {QStringLiteral("CODUNIDADE"), line.codUnidade},
                 {QStringLiteral("QTD"), line.qtd},
                 {QStringLiteral("TIPO"), sign},
                 {QStringLiteral("CODMOVIMENTO"), QVariant()},
                 {QStringLiteral("CODITEMMOVIMENTO"), QVariant()}});
}
