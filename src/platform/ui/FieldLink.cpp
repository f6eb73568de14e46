/*
 * Keeps a control in step with one field of a data source. bind() connects the source's signals,
 * which come out again as readNeeded() and modifiableChanged(); a change by the person goes the
 * other way, through beginWrite() and then write() or writeText(). While m_writing is set, signals
 * coming back from the source cause no re-read, so the control is not refreshed in the middle of
 * its own write.
 */
#include "platform/ui/FieldLink.h"

#include "platform/data/DataSource.h"
#include "platform/ui/Dialogs.h"

#include <QScopeGuard>

namespace ui {

FieldLink::FieldLink(QObject *parent)
    : QObject(parent)
{
}

void FieldLink::bind(data::DataSource *source, const QString &fieldName)
{
    // Without this a second bind() would leave the old source's signals still triggering re-reads.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    m_fieldName = fieldName;
    if (m_source)
        connectSource();
    Q_EMIT modifiableChanged(canModify());
    Q_EMIT readNeeded();
}

void FieldLink::connectSource()
{
    auto reread = [this] {
        if (!m_writing)
            Q_EMIT readNeeded();
    };
    m_connections << connect(m_source, &data::DataSource::datasetChanged, this, reread)
                  << connect(m_source, &data::DataSource::recordChanged, this, reread)
                  << connect(m_source, &data::DataSource::fieldChanged, this,
                             &FieldLink::onFieldChanged)
                  << connect(m_source, &data::DataSource::stateChanged, this, [this, reread] {
                         Q_EMIT modifiableChanged(canModify());
                         reread();
                     });
}

void FieldLink::onFieldChanged(data::Field *changed)
{
    if (m_writing)
        return;
    // A null field names none in particular, so it causes a re-read whatever the bound name is.
    if (!changed || changed->fieldName().compare(m_fieldName, Qt::CaseInsensitive) == 0)
        Q_EMIT readNeeded();
}

data::Field *FieldLink::field() const
{
    if (!m_source || m_fieldName.isEmpty())
        return nullptr;
    data::Dataset *dataset = m_source->dataset();
    if (!dataset || !dataset->isOpen())
        return nullptr;
    return dataset->findField(m_fieldName);
}

bool FieldLink::canModify() const
{
    data::Field *target = field();
    if (!target || target->isReadOnly() || target->isCalculated())
        return false;
    const data::Dataset &dataset = target->dataset();
    if (dataset.isEditing())
        return true;
    // m_source cannot be null at this point, since field() returned a field.
    return m_source->autoEdit() && dataset.state() == data::DatasetState::Browse
           && !dataset.isReadOnly();
}

bool FieldLink::beginWrite()
{
    if (!canModify())
        return false;
    data::Dataset &dataset = field()->dataset();
    if (dataset.isEditing())
        return true;
    // Keeps the old value from being re-read over the person's change if edit() signals a new
    // state; modifiableChanged() still goes out. An edit() that returns without reaching an
    // editing state counts as a refusal.
    m_writing = true;
    const auto done = qScopeGuard([this] { m_writing = false; });
    return guarded([&dataset] { dataset.edit(); }) && dataset.isEditing();
}

void FieldLink::write(const QVariant &value)
{
    data::Field *target = field();
    if (!target)
        return;
    m_writing = true;
    // Resets the flag also when the field throws, or later changes of the source would no longer
    // be shown.
    const auto done = qScopeGuard([this] { m_writing = false; });
    if (value.isNull())
        target->clear();
    else
        target->setValue(value);
}

void FieldLink::writeText(const QString &text)
{
    data::Field *target = field();
    if (!target)
        return;
    m_writing = true;
    const auto done = qScopeGuard([this] { m_writing = false; });
    if (text.isEmpty())
        target->clear();
    else
        target->setText(text);
}

} // namespace ui
