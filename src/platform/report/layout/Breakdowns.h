#pragma once

#include "platform/report/expr/Expression.h"
#include "platform/report/layout/Accumulator.h"

#include <QHash>

#include <unordered_map>
#include <vector>

namespace report {

/// A calculated value broken down by category: a chart's bars or slices, a
/// cross-tab's cells with their row, column and grand totals.
struct BreakdownTable
{
    QStringList rows;    ///< category labels, in ascending order of their values
    QStringList columns; ///< one empty column for a chart
    std::vector<std::vector<QVariant>> cells; ///< [row][column]
    std::vector<QVariant> rowTotals;
    std::vector<QVariant> columnTotals;
    QVariant total;

    bool isEmpty() const { return rows.isEmpty(); }
};

/// The breakdowns of one run: each definition is fed by each row of its
/// pipeline and keeps one table per occurrence of its scope, as Aggregates
/// does for single values.
class Breakdowns
{
public:
    struct Definition
    {
        Aggregate function = Aggregate::Sum;
        int cursor = -1;
        /// The calculated value whose scope it shares: its occurrence numbers.
        int scopeOf = -1;
        Expression row;
        QString rowFormat;
        Expression column; ///< empty for a chart
        QString columnFormat;
        Expression value; ///< empty: Count counts rows
    };

    int add(Definition definition);
    const Definition &definition(int index) const { return m_definitions[size_t(index)]; }
    const std::vector<int> &fedBy(int cursor) const;

    /// Reads the current row through \a scope into the occurrence's table.
    void feed(int index, int instance, const ExpressionScope &scope);
    BreakdownTable table(int index, int instance) const;

private:
    struct Axis
    {
        QHash<QString, int> index;
        QStringList labels;
        std::vector<QVariant> keys; ///< the least value under each label, for the order
        int find(const QVariant &value, const QString &format);
        /// Positions in ascending order of the keys.
        std::vector<int> order() const;
    };
    struct Occurrence
    {
        Axis rows;
        Axis columns;
        std::unordered_map<qint64, Accumulator> cells;
        std::vector<Accumulator> rowTotals;
        std::vector<Accumulator> columnTotals;
        Accumulator total;
    };

    std::vector<Definition> m_definitions;
    std::vector<std::unordered_map<int, Occurrence>> m_occurrences;
    std::unordered_map<int, std::vector<int>> m_fedBy;
};

} // namespace report
