/*
 * Translates the selected row of the combined line list into a record of the table behind it. TIPO
 * gives the kind, the kind gives the dataset and its key column, and locate() moves that dataset
 * to the row's CODITEMOS. removeLocated() deletes whatever record is current there, so it may
 * follow only a locateForDelete() that returned an empty text, with the selection unchanged in
 * between.
 */
#include "orders/OrderLines.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"

namespace {

QString keyField(OrderLines::Kind kind)
{
    switch (kind) {
    case OrderLines::Kind::Part:
        return QStringLiteral("CODITENSOS");
    case OrderLines::Kind::Labour:
        return QStringLiteral("CODMOOS");
    case OrderLines::Kind::Expense:
        break;
    }
    return QStringLiteral("CODDESPESAOS");
}

} // namespace

OrderLines::OrderLines(TDmAssistencia &dm)
    : m_dm(dm)
{}

std::optional<OrderLines::Kind> OrderLines::kindOf(const QString &tipo)
{
    // Case and surrounding blanks do not matter: " mo " becomes "MO" and gives Labour.
    const QString kind = tipo.trimmed().toUpper();
    if (kind == QLatin1String("P"))
        return Kind::Part;
    if (kind == QLatin1String("MO"))
        return Kind::Labour;
    if (kind == QLatin1String("DP"))
        return Kind::Expense;
    return std::nullopt;
}

data::Dataset &OrderLines::dataset(Kind kind) const
{
    switch (kind) {
    case Kind::Part:
        return *m_dm.QItensOs;
    case Kind::Labour:
        return *m_dm.QMoOs;
    case Kind::Expense:
        break;
    }
    return *m_dm.QDespOs;
}

std::optional<OrderLines::Kind> OrderLines::selectedKind() const
{
    data::Dataset &list = *m_dm.QSpitensOs;
    if (!list.isOpen() || list.isEmpty() || list.recNo() == 0)
        return std::nullopt;
    return kindOf(list[QStringLiteral("TIPO")].asString());
}

QString OrderLines::notFoundMessage(Kind kind)
{
    switch (kind) {
    case Kind::Part:
        return QStringLiteral("Produto não encontrado");
    case Kind::Labour:
        return QStringLiteral("Mão de Obra não encontrada");
    case Kind::Expense:
        break;
    }
    return QStringLiteral("Despesa não encontrada");
}

QString OrderLines::takenFromStockMessage(bool forDelete)
{
    return forDelete ? QStringLiteral("Produto já baixado do estoque, não pode ser excluido!")
                     : QStringLiteral("Produto já baixado do estoque, não pode ser alterado!");
}

QString OrderLines::locate(bool forDelete) const
{
    const std::optional<Kind> kind = selectedKind();
    if (!kind)
        return {};
    const QVariant key = (*m_dm.QSpitensOs)[QStringLiteral("CODITEMOS")].value();
    data::Dataset &table = dataset(*kind);
    if (!table.isOpen())
        table.open();
    // A null key is refused before any search, with the same message as a key that is not found.
    if (key.isNull() || !table.locate(keyField(*kind), key))
        return notFoundMessage(*kind);
    // BAIXADO is read from the line's own table, after the locate has made it the current record,
    // and not from the list, which may have been read earlier.
    if (*kind == Kind::Part && table[QStringLiteral("BAIXADO")].asString() == QLatin1String("S"))
        return takenFromStockMessage(forDelete);
    return {};
}

void OrderLines::removeLocated()
{
    const std::optional<Kind> kind = selectedKind();
    if (!kind)
        return;
    dataset(*kind).remove();
}
