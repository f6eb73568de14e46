#include "platform/report/layout/Aggregates.h"

#include "platform/data/FieldValue.h"

namespace report {

namespace {

bool less(const QVariant &a, const QVariant &b)
{
    if (data::value::isNumberVariant(a) && data::value::isNumberVariant(b))
        return a.toDouble() < b.toDouble();
    if (a.metaType() == b.metaType() && a.metaType().id() != QMetaType::QString)
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    return a.toString() < b.toString();
}

} // namespace

int Aggregates::add(Definition definition)
{
    const int index = int(m_definitions.size());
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
    Accumulator &acc = m_values[size_t(index)][instance];
    const Definition &d = m_definitions[size_t(index)];
    if (d.function == Aggregate::Count) {
        if (d.value.isEmpty() || !value.isNull())
            ++acc.count;
        return;
    }
    if (value.isNull())
        return;
    ++acc.count;
    if (data::value::isNumberVariant(value)) {
        acc.sum += value.toDouble();
        // Whole numbers add up exactly while they fit; past that, as decimals.
        if (!data::value::isIntegralVariant(value)
            || __builtin_add_overflow(acc.integralSum, value.toLongLong(), &acc.integralSum))
            acc.integral = false;
    } else {
        acc.integral = false;
    }
    if (acc.min.isNull() || less(value, acc.min))
        acc.min = value;
    if (acc.max.isNull() || less(acc.max, value))
        acc.max = value;
}

QVariant Aggregates::result(int index, int instance) const
{
    const Definition &d = m_definitions[size_t(index)];
    const auto &values = m_values[size_t(index)];
    const auto it = values.find(instance);
    if (it == values.end())
        return d.function == Aggregate::Count || d.function == Aggregate::Sum ? QVariant(qint64(0))
                                                                              : QVariant();
    const Accumulator &acc = it->second;
    switch (d.function) {
    case Aggregate::Sum:
        return acc.integral ? QVariant(acc.integralSum) : QVariant(acc.sum);
    case Aggregate::Count:
        return acc.count;
    case Aggregate::Average:
        return acc.count == 0 ? QVariant() : QVariant(acc.sum / double(acc.count));
    case Aggregate::Min:
        return acc.min;
    case Aggregate::Max:
        return acc.max;
    }
    return {};
}

} // namespace report
