/*
 * Refuses records that lack a required text. Both checks read columns through text() and judge
 * them with isBlank(), then throw an fb::Error carrying the message for the clerk. The settings
 * check follows the order of shopTerms() and stops at the first gap.
 */
#include "data/EntryRules.h"

#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"

namespace entryrules {

namespace {

// A column the dataset lacks reads as empty, so the checks refuse it like a blank one.
QString text(const data::Dataset &dataset, const QString &column)
{
    const data::Field *field = dataset.findField(column);
    return field ? field->asString() : QString();
}

} // namespace

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

void requireDescription(const data::Dataset &dataset)
{
    if (isBlank(text(dataset, QStringLiteral("DESCRICAO"))))
        throw fb::Error(DescriptionMissing);
}

const QList<ShopTerm> &shopTerms()
{
    static const QList<ShopTerm> terms{
        {QStringLiteral("EQUIPAMENTO"), QStringLiteral("Equipamento")},
        {QStringLiteral("MARCA"), QStringLiteral("Marca")},
        {QStringLiteral("MODELO"), QStringLiteral("Modelo")},
        {QStringLiteral("NRSERIE"), QStringLiteral("Nr De Série")}};
    return terms;
}

QString termMissing(const QString &label)
{
    return QStringLiteral("Informe o termo \"%1\".").arg(label);
}

void requireShopTerms(const data::Dataset &conf)
{
    for (const ShopTerm &term : shopTerms()) {
        if (isBlank(text(conf, term.column)))
            throw fb::Error(termMissing(term.label));
    }
}

} // namespace entryrules
