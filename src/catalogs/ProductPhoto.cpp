/*
 * Fetches the stored bytes and lets Qt detect the picture format from their content; a null code
 * returns before the database is used.
 */
#include "catalogs/ProductPhoto.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

QImage loadProductPhoto(fb::Transaction &transaction, const QVariant &codProduto)
{
    if (codProduto.isNull())
        return {};
    transaction.ensureStarted();
    const QVariant bytes = fb::selectValue(
        transaction, QStringLiteral("SELECT FOTO FROM FOTOPRODUTO WHERE CODPRODUTO = :CODPRODUTO"),
        {{QStringLiteral("CODPRODUTO"), codProduto}});
    return QImage::fromData(bytes.toByteArray());
}
