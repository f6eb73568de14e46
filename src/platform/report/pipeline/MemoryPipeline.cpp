/*
 * Serves stored rows in the order they were added, filtered by the master row when there is one.
 * open() resolves the link fields once into column indexes and master values, and next() compares
 * the candidates against them, so a linked pipeline must be opened again for each master row.
 */
#include "platform/report/pipeline/MemoryPipeline.h"

#include "platform/data/FieldValue.h"
#include "platform/report/ReportError.h"

namespace report {

MemoryPipeline::MemoryPipeline(const QString &userName, const QVector<PipelineField> &fields)
    : Pipeline(userName)
    , m_fields(fields)
{}

MemoryPipeline::MemoryPipeline(const QString &userName, const QStringList &fieldNames)
    : Pipeline(userName)
{
    for (const QString &name : fieldNames)
        m_fields.append({name, fb::ColumnType::String, 0});
}

void MemoryPipeline::addRow(const QVariantList &values)
{
    // A stored row is as wide as the field list: with three fields, two values leave the third
    // null, and a fourth value is dropped.
    QVector<QVariant> row(m_fields.size());
    for (int i = 0; i < row.size() && i < values.size(); ++i)
        row[i] = values[i];
    m_rows.push_back(std::move(row));
}

void MemoryPipeline::open(const MasterRow *master)
{
    m_next = 0;
    m_linkIndexes.clear();
    m_linkValues.clear();
    if (!master)
        return;
    for (const QString &link : m_linkFields) {
        const int index = fieldIndex(link);
        if (index < 0 || !master->contains(link)) {
            throw ReportError(QStringLiteral("O pipeline \"%1\" liga-se ao mestre pelo campo "
                                             "\"%2\", que falta em um dos dois.")
                                      .arg(userName(), link));
        }
        m_linkIndexes.append(index);
        m_linkValues.append(master->value(link));
    }
}

bool MemoryPipeline::matches(const QVector<QVariant> &row) const
{
    // Without a master or link fields both lists are empty and every row matches.
    for (int i = 0; i < m_linkIndexes.size(); ++i) {
        if (!data::value::same(row[m_linkIndexes[i]], m_linkValues[i]))
            return false;
    }
    return true;
}

bool MemoryPipeline::next(QVector<QVariant> &row)
{
    while (m_next < m_rows.size()) {
        // The position moves on before the test, so a refused row is not seen again until open().
        const QVector<QVariant> &candidate = m_rows[m_next++];
        if (matches(candidate)) {
            row = candidate;
            return true;
        }
    }
    return false;
}

} // namespace report
