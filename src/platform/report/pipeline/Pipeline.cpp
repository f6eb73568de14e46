/*
 * Finds fields by name, ignoring case, both in a master's current row and in a pipeline's own
 * field list.
 */
#include "platform/report/pipeline/Pipeline.h"

namespace report {

// Only references are kept, so the fields and values passed in must outlive this object.
MasterRow::MasterRow(const QVector<PipelineField> &fields, const QVector<QVariant> &values)
    : m_fields(fields)
    , m_values(values)
{}

int MasterRow::indexOf(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant MasterRow::value(const QString &field) const
{
    // An absent field gives null just as a null value does; contains() tells the two apart.
    const int index = indexOf(field);
    return index >= 0 && index < m_values.size() ? m_values[index] : QVariant();
}

Pipeline::Pipeline(const QString &userName)
    : m_userName(userName)
{}

Pipeline::~Pipeline() = default;

int Pipeline::fieldIndex(const QString &name)
{
    // Asks for the list on each call, which for a dataset may open its query and throw.
    const QVector<PipelineField> list = fields();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace report
