#include "catalogs/ProductSearchRun.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>

namespace productsearch {

QVariant codFilial(const TDmAssistencia &dm)
{
    data::Dataset *conf = dm.QConf;
    if (!conf || !conf->isOpen() || conf->isEmpty())
        return {};
    const data::Field *field = conf->findField(QStringLiteral("CODFILIAL"));
    return field ? field->value() : QVariant();
}

ProductSearchCascade::Outcome run(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &text)
{
    const QVariant filial = codFilial(dm);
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
    return aux.PesquisaProduto(text, tipo, codFilial(dm));
}

void notifyNotFound()
{
    QApplication::beep();
    ui::dialogs().message(ProductSearchCascade::notFoundMessage());
}

} // namespace productsearch
