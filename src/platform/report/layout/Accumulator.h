#pragma once

#include "platform/report/model/Element.h"

#include <QVariant>

namespace report {

/// The running sum, count, least and greatest of the values one calculated
/// value has been fed. Sums of whole numbers stay whole.
class Accumulator
{
public:
    /// \a countingRows: a count with no expression counts every row, nulls too.
    void add(const QVariant &value, bool countingRows = false);
    QVariant result(Aggregate function) const;

    /// What a function gives over no rows at all: 0 for a sum or count.
    static QVariant empty(Aggregate function);

private:
    double m_sum = 0;
    qint64 m_integralSum = 0;
    bool m_integral = true;
    qint64 m_count = 0;
    QVariant m_min;
    QVariant m_max;
};

/// The order calculated values and categories follow: numbers by value,
/// dates and times by time, anything else as text.
bool valueLess(const QVariant &a, const QVariant &b);

} // namespace report
