#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QVariantMap>

#include <memory>

namespace fb {
class Statement;
class Transaction;
} // namespace fb

namespace report {

/// A plain SQL statement on a transaction, fetched row by row as the report
/// runs and never held whole. Each ":NAME" parameter takes the master row's
/// field of that name when the pipeline is linked, else the value given with
/// setParam.
class SqlPipeline : public Pipeline
{
public:
    SqlPipeline(const QString &userName, fb::Transaction &transaction, const QString &sql);
    ~SqlPipeline() override;

    QString sql() const { return m_sql; }
    void setParam(const QString &name, const QVariant &value);

    QVector<PipelineField> fields() override;
    void open(const MasterRow *master) override;
    bool next(QVector<QVariant> &row) override;
    void close() override;

private:
    void prepare();
    [[noreturn]] void fail(const QString &databaseText) const;

    fb::Transaction &m_transaction;
    QString m_sql;
    QVariantMap m_params; // keys upper case
    std::unique_ptr<fb::Statement> m_statement;
    QVector<PipelineField> m_fields;
};

} // namespace report
