#pragma once

#include "platform/fb/Statement.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace report {

struct PipelineField
{
    QString name;
    fb::ColumnType type = fb::ColumnType::String;
    int size = 0; ///< characters of a text field, 0 otherwise
};

/// The current row of a master pipeline, as a linked detail reads it: values
/// by field name (any case).
class MasterRow
{
public:
    MasterRow(const QVector<PipelineField> &fields, const QVector<QVariant> &values);
    bool contains(const QString &field) const { return indexOf(field) >= 0; }
    QVariant value(const QString &field) const;

private:
    int indexOf(const QString &field) const;
    const QVector<PipelineField> &m_fields;
    const QVector<QVariant> &m_values;
};

/// A named source of rows for a report. A template sees it by its user name
/// ("Produtos"). The engine reads it forward only, one row at a time, and
/// keeps no more than the current row. A pipeline linked to a master (by the
/// master's user name) is opened again for every master row and takes its
/// parameters from that row's fields of the same names.
class Pipeline
{
public:
    explicit Pipeline(const QString &userName);
    virtual ~Pipeline();
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString masterName() const { return m_masterName; }
    /// Links this pipeline to the pipeline with that user name (empty: none).
    void setMaster(const QString &masterUserName) { m_masterName = masterUserName; }

    /// The fields in row order; may prepare the query. Throws ReportError.
    virtual QVector<PipelineField> fields() = 0;
    /// Starts over from the first row; \a master is the master's current row
    /// for a linked pipeline, nullptr otherwise. Throws ReportError.
    virtual void open(const MasterRow *master) = 0;
    /// Reads the next row into \a row, in field order; false after the last.
    virtual bool next(QVector<QVariant> &row) = 0;
    /// Ends the reading (frees a cursor); open() may start again.
    virtual void close() {}

    /// The index of a field by name (any case), -1 when absent.
    int fieldIndex(const QString &name);

private:
    QString m_userName;
    QString m_masterName;
};

} // namespace report
