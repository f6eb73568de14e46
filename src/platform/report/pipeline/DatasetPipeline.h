#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QPointer>

namespace data {
class Dataset;
}

namespace report {

/// A pipeline over a dataset of the dataset layer. It moves the dataset's
/// own cursor, so details linked to it through a DataSource follow as the
/// report runs; or it reads the rows in place, leaving the cursor and those
/// details where they are, for a report whose details are pipelines of
/// their own. Linked to a master pipeline instead, it reopens with its
/// parameters taken from the master row by name.
class DatasetPipeline : public Pipeline
{
public:
    enum class Reading { MovingTheCursor, InPlace };

    DatasetPipeline(const QString &userName, data::Dataset *dataset,
                    Reading reading = Reading::MovingTheCursor);

    data::Dataset *dataset() const { return m_dataset; }

    QVector<PipelineField> fields() override;
    void open(const MasterRow *master) override;
    bool next(QVector<QVariant> &row) override;

private:
    void ensureOpen();
    [[noreturn]] void fail(const QString &databaseText) const;

    bool nextInPlace(QVector<QVariant> &row);

    QPointer<data::Dataset> m_dataset;
    Reading m_reading;
    bool m_atFirst = false;
    int m_nextRow = 0; ///< InPlace: the row next() gives
};

} // namespace report
