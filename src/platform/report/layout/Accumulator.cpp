/*
 * Gathers values one at a time and answers a sum, count, average, least or greatest from the same
 * state. add keeps an integer sum beside a decimal one; the first value that is not a whole
 * number, or an overflow, switches the sum to the decimal one for good.
 */
#include "platform/report/layout/Accumulator.h"

#include "platform/data/FieldValue.h"

namespace report {

// Numbers are tested first, so 9 comes before 10 even across number types. Values of different
// types otherwise meet as text, where "10" comes before "9".
bool valueLess(const QVariant &a, const QVariant &b)
{
    if (data::value::isNumberVariant(a) && data::value::isNumberVariant(b))
        return a.toDouble() < b.toDouble();
    if (a.metaType() == b.metaType() && a.metaType().id() != QMetaType::QString)
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    return a.toString() < b.toString();
}

void Accumulator::add(const QVariant &value, bool countingRows)
{
    if (countingRows) {
        ++m_count;
        return;
    }
    if (value.isNull())
        return;
    ++m_count;
    if (data::value::isNumberVariant(value)) {
        // Kept up from the first number on, so the total is complete if the integer sum is given
        // up later.
        m_sum += value.toDouble();
        // Whole numbers add up exactly while they fit; past that, as decimals.
        if (!data::value::isIntegralVariant(value)
            || __builtin_add_overflow(m_integralSum, value.toLongLong(), &m_integralSum))
            m_integral = false;
    } else {
        m_integral = false;
    }
    if (m_min.isNull() || valueLess(value, m_min))
        m_min = value;
    if (m_max.isNull() || valueLess(m_max, value))
        m_max = value;
}

QVariant Accumulator::result(Aggregate function) const
{
    switch (function) {
    case Aggregate::Sum:
        return m_integral ? QVariant(m_integralSum) : QVariant(m_sum);
    case Aggregate::Count:
        return m_count;
    case Aggregate::Average:
        return m_count == 0 ? QVariant() : QVariant(m_sum / double(m_count));
    case Aggregate::Min:
        return m_min;
    case Aggregate::Max:
        return m_max;
    }
    return {};
}

QVariant Accumulator::empty(Aggregate function)
{
    return function == Aggregate::Count || function == Aggregate::Sum ? QVariant(qint64(0))
                                                                      : QVariant();
}

} // namespace report
