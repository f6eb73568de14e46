#pragma once

#include "platform/report/expr/Expression.h"
#include "platform/report/layout/Accumulator.h"
#include "platform/report/model/Element.h"

#include <QVariant>

#include <unordered_map>
#include <vector>

namespace report {

/// The calculated values of one run: each definition keeps one accumulator
/// per occurrence of its scope (a group, a page, an opening of a pipeline),
/// so a value shown before its scope ends is read once the scope is complete.
class Aggregates
{
public:
    struct Definition
    {
        Aggregate function = Aggregate::Sum;
        AggregateScope scope = AggregateScope::Report;
        int group = -1;   ///< group level for AggregateScope::Group
        int cursor = -1;  ///< the pipeline whose rows feed it
        Expression value; ///< empty: Count counts rows
        QString where;    ///< the element that shows it, for its errors
    };

    int add(Definition definition);
    const Definition &definition(int index) const { return m_definitions[size_t(index)]; }
    /// Definitions fed by each row of the cursor.
    const std::vector<int> &fedBy(int cursor) const;

    void startGroup(int level);
    void startPipeline(int cursor);
    /// The occurrence a value shown now belongs to; -1 for page scope, whose
    /// occurrence is the page the value lands on.
    int currentInstance(int index) const;

    void feed(int index, int instance, const QVariant &value);
    QVariant result(int index, int instance) const;

private:
    std::vector<Definition> m_definitions;
    std::vector<std::unordered_map<int, Accumulator>> m_values;
    std::unordered_map<int, std::vector<int>> m_fedBy;
    std::unordered_map<int, int> m_groupInstance;
    std::unordered_map<int, int> m_pipelineInstance;
};

} // namespace report
