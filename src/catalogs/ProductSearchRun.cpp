/*
 * Connects the search cascade to the product query of the auxiliary module, so that callers pass
 * only the modules and the text.
 */
#include "catalogs/ProductSearchRun.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>

namespace productsearch {

ProductSearchCascade::Outcome run(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &text)
{
    // Read once before the cascade starts, so its queries all use the same branch. The lambda
    // captures by reference, which holds because the cascade both lives and runs inside this call.
    const QVariant filial = dm.configuracao(QStringLiteral("CODFILIAL"));
    ProductSearchCascade cascade([&](const ProductQuery &query) {
        return aux.PesquisaProduto(query.pesquisa, query.tipo, filial,
                                   query.orderByDescription
                                       ? QString::fromLatin1(TDmAuxiliar::OrdemDescricao)
                                       : QString());
    });
    return cascade.run(text);
}

bool runKind(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &text, const QString &tipo)
{
    return aux.PesquisaProduto(text, tipo, dm.configuracao(QStringLiteral("CODFILIAL")));
}

void notifyNotFound()
{
    QApplication::beep();
    ui::dialogs().message(ProductSearchCascade::notFoundMessage());
}

} // namespace productsearch
