/*
 * Names are upper-cased on each write and lookup, so codos and CODOS share one entry, and names()
 * returns the upper-case keys in sorted order.
 */
#include "platform/data/Params.h"

namespace data {

void Params::setValue(const QString &name, const QVariant &value)
{
    m_values.insert(name.toUpper(), value);
}

QVariant Params::value(const QString &name) const
{
    return m_values.value(name.toUpper());
}

bool Params::contains(const QString &name) const
{
    return m_values.contains(name.toUpper());
}

QStringList Params::names() const
{
    return m_values.keys();
}

void Params::clear()
{
    m_values.clear();
}

} // namespace data
