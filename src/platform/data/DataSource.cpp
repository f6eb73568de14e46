#include "platform/data/DataSource.h"

namespace data {

DataSource::DataSource(Dataset *dataset, QObject *parent)
    : QObject(parent)
{
    setDataset(dataset);
}

void DataSource::setDataset(Dataset *dataset)
{
    if (dataset == m_dataset)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_dataset = dataset;
    if (dataset) {
        m_connections << connect(dataset, &Dataset::opened, this, &DataSource::recordChanged)
                      << connect(dataset, &Dataset::closed, this, &DataSource::recordChanged)
                      << connect(dataset, &Dataset::scrolled, this, &DataSource::recordChanged)
                      << connect(dataset, &Dataset::stateChanged, this,
                                 &DataSource::stateChanged)
                      << connect(dataset, &Dataset::fieldChanged, this, [this](Field *field) {
                             if (field)
                                 Q_EMIT fieldChanged(field);
                             else
                                 Q_EMIT recordChanged();
                         });
    }
    Q_EMIT datasetChanged();
    Q_EMIT recordChanged();
}

} // namespace data
