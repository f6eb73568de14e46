#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace data {

/// Named parameters of a dataset's SQL (":CODOS"); names are case-insensitive.
class Params
{
public:
    void setValue(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;
    bool contains(const QString &name) const;
    QStringList names() const;
    void clear();
    const QVariantMap &values() const { return m_values; }

private:
    QVariantMap m_values; // keys upper case
};

} // namespace data
