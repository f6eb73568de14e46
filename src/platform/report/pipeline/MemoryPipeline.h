#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QStringList>
#include <QVariantList>

#include <vector>

namespace report {

/// Rows of values held in memory: the host's text pipeline, small lists made
/// in code, tests. Linked to a master, it gives only the rows whose link
/// fields equal the master row's fields of the same names.
class MemoryPipeline : public Pipeline
{
public:
    MemoryPipeline(const QString &userName, const QVector<PipelineField> &fields);
    /// Text fields of no fixed size, by name.
    MemoryPipeline(const QString &userName, const QStringList &fieldNames);

    void addRow(const QVariantList &values);
    void clearRows() { m_rows.clear(); }
    int rowCount() const { return int(m_rows.size()); }
    void setLinkFields(const QStringList &fields) { m_linkFields = fields; }

    QVector<PipelineField> fields() override { return m_fields; }
    void open(const MasterRow *master) override;
    bool next(QVector<QVariant> &row) override;

private:
    bool matches(const QVector<QVariant> &row) const;

    QVector<PipelineField> m_fields;
    std::vector<QVector<QVariant>> m_rows;
    QStringList m_linkFields;
    QVector<int> m_linkIndexes;
    QVariantList m_linkValues;
    size_t m_next = 0;
};

} // namespace report
