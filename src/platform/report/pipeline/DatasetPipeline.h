#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QPointer>

#include <memory>

namespace data {
class Dataset;
}

namespace fb {
class Statement;
}

namespace report {

/// A pipeline over a dataset of the dataset layer. It moves the dataset's
/// own cursor, so details linked to it through a DataSource follow as the
/// report runs; or it reads the rows in place, leaving the cursor and those
/// details where they are, for a report whose details are pipelines of
/// their own. Linked to a master pipeline instead, it reopens with its
/// parameters taken from the master row by name.
///
/// A list that holds only part of its result is read forward on a
/// statement of its own, its text and parameters, so a report over it never
/// brings its whole result into it: a list opened at its end (with the
/// parameters of its whole result), and, read in place, a list not fetched
/// to its end. Its cursor and its rows stay as they were.
class DatasetPipeline : public Pipeline
{
public:
    enum class Reading { MovingTheCursor, InPlace };

    DatasetPipeline(const QString &userName, data::Dataset *dataset,
                    Reading reading = Reading::MovingTheCursor);
    ~DatasetPipeline() override;

    data::Dataset *dataset() const { return m_dataset; }

    QVector<PipelineField> fields() override;
    void open(const MasterRow *master) override;
    bool next(QVector<QVariant> &row) override;
    void close() override;

private:
    /// Starts the reading forward when the list holds only part of its
    /// result; false when it is read through the dataset itself.
    bool openForward();
    void ensureOpen();
    [[noreturn]] void fail(const QString &databaseText) const;

    bool nextInPlace(QVector<QVariant> &row);

    QPointer<data::Dataset> m_dataset;
    Reading m_reading;
    bool m_atFirst = false;
    int m_nextRow = 0; ///< InPlace: the row next() gives
    std::unique_ptr<fb::Statement> m_forward;
};

} // namespace report
