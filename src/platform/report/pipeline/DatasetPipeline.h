#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QPointer>

namespace data {
class Dataset;
}

namespace report {

/// A pipeline over a dataset of the dataset layer. It moves the dataset's
/// own cursor, so details linked to it through a DataSource follow as the
/// report runs. Linked to a master pipeline instead, it reopens with its
/// parameters taken from the master row by name.
class DatasetPipeline : public Pipeline
{
public:
    DatasetPipeline(const QString &userName, data::Dataset *dataset);

    data::Dataset *dataset() const { return m_dataset; }

    QVector<PipelineField> fields() override;
    void open(const MasterRow *master) override;
    bool next(QVector<QVariant> &row) override;

private:
    void ensureOpen();
    [[noreturn]] void fail(const QString &databaseText) const;

    QPointer<data::Dataset> m_dataset;
    bool m_atFirst = false;
};

} // namespace report
