#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

namespace report {

class PipelineSet;

/// The first record of each pipeline a report offers, read once, so that the
/// designer can show what a template prints and find where its text is cut
/// without running the report. A pipeline linked to a master is read under
/// the master's first record, as the report reads it.
class FirstRecords
{
public:
    explicit FirstRecords(PipelineSet &pipelines);

    /// Reads every pipeline's first record again. A pipeline that cannot be
    /// read is left empty, its reason kept for the values that need it.
    void read();
    bool isRead() const { return m_read; }

    /// True when the pipeline has a first record (false for one that could not be read).
    bool hasRecord(const QString &pipeline) const;
    /// The value of \a expression for the first records; a bare field is one
    /// of \a bandPipeline. Throws ReportError (a field the report does not
    /// offer, a pipeline that could not be read, an expression that fails).
    QVariant value(const QString &expression, const QString &bandPipeline) const;

private:
    struct Record
    {
        QVector<PipelineField> fields;
        QVector<QVariant> values; ///< empty when the pipeline has no rows
        QString error;            ///< why it could not be read
    };
    void readPipeline(const QString &name);
    const Record &record(const QString &pipeline) const;

    PipelineSet &m_pipelines;
    QHash<QString, Record> m_records; ///< by pipeline name in lower case
    mutable QHash<QString, QVariant> m_values;
    bool m_read = false;
};

} // namespace report
