/*
 * Picks display formats and edit masks for the fields of a dataset. install() hooks applyTo() to
 * the open event, and applyTo() goes by field type, asking numericFormat() about floating columns.
 * Only empty settings are filled in.
 */
#include "data/FieldRules.h"

#include "platform/data/Dataset.h"

#include <QSet>

namespace fieldrules {

QString numericFormat(const QString &fieldName)
{
    static const QSet<QString> quantities{
        QStringLiteral("QTD"), QStringLiteral("ESTOQUE"), QStringLiteral("ESTOQUEMINIMO"),
        QStringLiteral("PESOLIQUIDO"), QStringLiteral("PESOBRUTO")};
    static const QSet<QString> percentages{QStringLiteral("COMISSAO"),
                                           QStringLiteral("DESCONTOMAX")};
    // Both sets hold capitals, so "qtd" and "QTD" get the same format.
    const QString name = fieldName.toUpper();
    if (quantities.contains(name))
        return QuantityFormat;
    if (percentages.contains(name))
        return PercentFormat;
    return MoneyFormat;
}

namespace {

void applyTo(data::Dataset &dataset)
{
    for (int i = 0; i < dataset.fieldCount(); ++i) {
        data::Field &field = *dataset.field(i);
        switch (field.type()) {
        case data::FieldType::Double:
        case data::FieldType::Numeric:
            // A format set earlier wins, which lets a dataset show a column differently from what
            // its name suggests.
            if (field.displayFormat().isEmpty())
                field.setDisplayFormat(numericFormat(field.fieldName()));
            break;
        case data::FieldType::Date:
            if (field.editMask().isEmpty())
                field.setEditMask(DateMask);
            break;
        case data::FieldType::Time:
            if (field.editMask().isEmpty())
                field.setEditMask(TimeMask);
            break;
        default:
            break;
        }
    }
}

} // namespace

void install(data::Dataset &dataset)
{
    dataset.afterOpen(applyTo);
}

} // namespace fieldrules
