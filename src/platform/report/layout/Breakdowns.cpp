/*
 * Collects rows into cross tables of row labels against column labels, with totals. feed() adds
 * one row's value to its cell, its row, its column and the grand total of one occurrence, and
 * table() later reads them out in sorted order. Definitions and occurrences are parallel vectors,
 * joined by the index add() returns.
 */
#include "platform/report/layout/Breakdowns.h"

#include "platform/report/expr/ValueFormat.h"

#include <algorithm>
#include <numeric>

namespace report {

// Values are told apart by their formatted label, so two days shown as the same month share one
// position. The smallest value stays as the sort key, which makes the order independent of which
// came first.
int Breakdowns::Axis::find(const QVariant &value, const QString &format)
{
    const QString label = formatValue(value, format);
    const auto it = index.constFind(label);
    if (it != index.constEnd()) {
        QVariant &key = keys[size_t(*it)];
        if (valueLess(value, key))
            key = value;
        return *it;
    }
    const int position = int(labels.size());
    index.insert(label, position);
    labels << label;
    keys.push_back(value);
    return position;
}

std::vector<int> Breakdowns::Axis::order() const
{
    std::vector<int> positions(labels.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [this](int a, int b) {
        return valueLess(keys[size_t(a)], keys[size_t(b)]);
    });
    return positions;
}

int Breakdowns::add(Definition definition)
{
    const int index = int(m_definitions.size());
    // The cursor is read before the definition is moved from.
    m_fedBy[definition.cursor].push_back(index);
    m_definitions.push_back(std::move(definition));
    m_occurrences.emplace_back();
    return index;
}

const std::vector<int> &Breakdowns::fedBy(int cursor) const
{
    // A static empty list, so the returned reference outlives the call.
    static const std::vector<int> none;
    const auto it = m_fedBy.find(cursor);
    return it == m_fedBy.end() ? none : it->second;
}

void Breakdowns::feed(int index, int instance, const ExpressionScope &scope)
{
    const Definition &d = m_definitions[size_t(index)];
    const QVariant value = d.value.isEmpty() ? QVariant() : d.value.evaluate(scope);
    // A count with an expression counts the rows where it is not null.
    const bool counting = d.function == Aggregate::Count;
    // Leaves before the occurrence is touched, so a null adds no row or column label either.
    if (counting && !d.value.isEmpty() && value.isNull())
        return;
    Occurrence &o = m_occurrences[size_t(index)][instance];
    const int row = o.rows.find(d.row.evaluate(scope), d.rowFormat);
    const int column = d.column.isEmpty() ? 0
                                          : o.columns.find(d.column.evaluate(scope),
                                                           d.columnFormat);
    // Row and column share one key: row 2, column 3 gives 2 * 2^32 + 3.
    o.cells[(qint64(row) << 32) | qint64(column)].add(value, counting);
    // Totals take each value themselves instead of adding up cells, which would be wrong for an
    // average. The resize only ever enlarges.
    o.rowTotals.resize(std::max(o.rowTotals.size(), size_t(row) + 1));
    o.rowTotals[size_t(row)].add(value, counting);
    o.columnTotals.resize(std::max(o.columnTotals.size(), size_t(column) + 1));
    o.columnTotals[size_t(column)].add(value, counting);
    o.total.add(value, counting);
}

BreakdownTable Breakdowns::table(int index, int instance) const
{
    const Definition &d = m_definitions[size_t(index)];
    BreakdownTable table;
    const auto it = m_occurrences[size_t(index)].find(instance);
    if (it == m_occurrences[size_t(index)].end()) {
        // An occurrence that was never fed gives no rows or columns, only the function's result
        // over nothing.
        table.total = Accumulator::empty(d.function);
        return table;
    }
    const Occurrence &o = it->second;
    const std::vector<int> rows = o.rows.order();
    const std::vector<int> columns = d.column.isEmpty() ? std::vector<int>{0} : o.columns.order();
    for (const int c : columns) {
        table.columns << (d.column.isEmpty() ? QString() : o.columns.labels[c]);
        table.columnTotals.push_back(o.columnTotals[size_t(c)].result(d.function));
    }
    for (const int r : rows) {
        table.rows << o.rows.labels[r];
        table.rowTotals.push_back(o.rowTotals[size_t(r)].result(d.function));
        std::vector<QVariant> &cells = table.cells.emplace_back();
        for (const int c : columns) {
            const auto cell = o.cells.find((qint64(r) << 32) | qint64(c));
            // A pair of labels that never met in a row gives a null value.
            cells.push_back(cell == o.cells.end() ? QVariant() : cell->second.result(d.function));
        }
    }
    table.total = o.total.result(d.function);
    return table;
}

} // namespace report
