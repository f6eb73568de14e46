/*
 * Supplies the Portuguese captions and the default columns of the order list. The two functions
 * are independent: one labels thirteen fields on a dataset, the other returns six grid columns
 * that carry their own captions, so a wording used in both has to be changed in both.
 */
#include "orders/OrderListColumns.h"

#include "platform/data/Dataset.h"

namespace orders {

void labelOrderListFields(data::Dataset &list)
{
    const std::pair<const char *, const char *> labels[] = {
        {"CODOS", "Código"}, {"DATAABERTURA", "Dt.Abertura"}, {"DATAFECHAMENTO", "Dt.Fecha."},
        {"HORAABERTURA", "Hr.Abert."}, {"FINALIZADA", "A/F"}, {"SOLICITANTE", "Solicitante"},
        {"CODCLIENTE", "Cod.Cliente"}, {"CLIENTE", "Cliente"}, {"CODCONDICAO", "Cód.Cond."},
        {"CONDICAO", "Condição"}, {"NRSERIE", "Nr de Série"}, {"DEFEITO", "Defeito"},
        {"NRIDENTIFICACAO", "Nr Identificação"}};
    // The captions contain accented letters and need UTF-8 decoding; the field names are plain
    // ASCII.
    for (const auto &[field, label] : labels)
        list.setFieldLabel(QString::fromLatin1(field), QString::fromUtf8(label));
}

// The widths add up to 900 pixels, with the customer's name taking the largest share at 280.
QVector<data::GridColumn> orderListDesignColumns()
{
    return {{QStringLiteral("CODOS"), QString::fromUtf8("Código"), 70},
            {QStringLiteral("CODCLIENTE"), QStringLiteral("Cod.Cliente"), 80},
            {QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), 280},
            {QStringLiteral("CONDICAO"), QString::fromUtf8("Condição"), 180},
            {QStringLiteral("DATAABERTURA"), QStringLiteral("Dt.Abertura"), 90},
            {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante"), 200}};
}

} // namespace orders
