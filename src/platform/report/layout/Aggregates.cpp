/*
 * Keeps the running values of each registered calculation, one Accumulator per instance of its
 * scope. add hands out the index that feed, result and currentInstance take, so it must come
 * first. startGroup and startPipeline only raise a counter; currentInstance then gives a new
 * number, and the values of earlier instances stay readable.
 */
#include "platform/report/layout/Aggregates.h"

namespace report {

int Aggregates::add(Definition definition)
{
    const int index = int(m_definitions.size());
    // Must come before the push below, which moves definition away.
    m_fedBy[definition.cursor].push_back(index);
    m_definitions.push_back(std::move(definition));
    m_values.emplace_back();
    return index;
}

const std::vector<int> &Aggregates::fedBy(int cursor) const
{
    static const std::vector<int> none;
    const auto it = m_fedBy.find(cursor);
    return it == m_fedBy.end() ? none : it->second;
}

void Aggregates::startGroup(int level)
{
    ++m_groupInstance[level];
}

void Aggregates::startPipeline(int cursor)
{
    ++m_pipelineInstance[cursor];
}

int Aggregates::currentInstance(int index) const
{
    const Definition &d = m_definitions[size_t(index)];
    switch (d.scope) {
    case AggregateScope::Report:
        return 0;
    case AggregateScope::Page:
        return -1;
    case AggregateScope::Group: {
        const auto it = m_groupInstance.find(d.group);
        // 0 until the first startGroup for this level, 1 after it.
        return it == m_groupInstance.end() ? 0 : it->second;
    }
    case AggregateScope::Pipeline: {
        const auto it = m_pipelineInstance.find(d.cursor);
        return it == m_pipelineInstance.end() ? 0 : it->second;
    }
    }
    return 0;
}

void Aggregates::feed(int index, int instance, const QVariant &value)
{
    const Definition &d = m_definitions[size_t(index)];
    // Needed because the add below counts rows for a Count, nulls included; with an expression, a
    // null must not count.
    if (d.function == Aggregate::Count && !d.value.isEmpty() && value.isNull())
        return;
    m_values[size_t(index)][instance].add(value, d.function == Aggregate::Count);
}

QVariant Aggregates::result(int index, int instance) const
{
    const Definition &d = m_definitions[size_t(index)];
    const auto &values = m_values[size_t(index)];
    const auto it = values.find(instance);
    return it == values.end() ? Accumulator::empty(d.function) : it->second.result(d.function);
}

} // namespace report
