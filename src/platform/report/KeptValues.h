#pragma once

#include <QHash>

namespace report {

/// Values worked out once per key and kept for the keys that come back, up
/// to \a limit of them: a long report's values would otherwise pile up
/// without end. Past the limit it starts over, so a key seen again costs one
/// more computation. A value returned stays valid until the next call.
template <typename Key, typename Value>
class KeptValues
{
public:
    explicit KeptValues(qsizetype limit)
        : m_limit(limit)
    {}

    /// The value of \a key, made by \a make the first time it is asked for.
    template <typename Make>
    const Value &value(const Key &key, Make &&make)
    {
        auto it = m_values.constFind(key);
        if (it != m_values.constEnd())
            return *it;
        if (m_values.size() >= m_limit) {
            m_values.clear();
            m_values.reserve(m_limit); // no rehash on the way back up
        }
        return *m_values.insert(key, make());
    }

private:
    qsizetype m_limit;
    QHash<Key, Value> m_values;
};

} // namespace report
