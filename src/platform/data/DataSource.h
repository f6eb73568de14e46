#pragma once

#include "platform/data/Dataset.h"

#include <QObject>
#include <QPointer>

namespace data {

/// Binds controls and detail datasets to a dataset. Binding never puts the
/// dataset into edit by itself: controls call edit() when the person types.
class DataSource : public QObject
{
    Q_OBJECT

public:
    explicit DataSource(Dataset *dataset = nullptr, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }
    void setDataset(Dataset *dataset);

    /// When true (default false) a control's change puts a browsing dataset into edit.
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }

Q_SIGNALS:
    void datasetChanged();
    /// Re-read every bound value (open, close, scroll, cancel, refresh).
    void recordChanged();
    void fieldChanged(data::Field *field);
    void stateChanged(data::DatasetState state);

private:
    QPointer<Dataset> m_dataset;
    bool m_autoEdit = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace data
