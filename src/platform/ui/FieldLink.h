#pragma once

#include "platform/data/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace ui {

/// The binding of one control to a field: a data source and a field name. It
/// tells the control when to re-read the value and whether it may write; it
/// never puts the dataset into edit by itself, only when the person changes
/// the value and the source's autoEdit is on.
class FieldLink : public QObject
{
    Q_OBJECT

public:
    explicit FieldLink(QObject *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);
    data::DataSource *dataSource() const { return m_source; }
    QString fieldName() const { return m_fieldName; }
    bool isBound() const { return m_source && !m_fieldName.isEmpty(); }

    /// The field of the open dataset; nullptr when closed, unbound or absent.
    data::Field *field() const;
    /// True when a change of the person may be written now: the dataset is in
    /// edit or insert, or browsing with autoEdit on; the field is not read only.
    bool canModify() const;
    /// Call before writing a change of the person: puts a browsing dataset into
    /// edit when autoEdit is on. False when the control may not write.
    bool beginWrite();

    /// Writes \a value (or clears the field for a null value) without the
    /// control being told to re-read. Throws what the field throws.
    void write(const QVariant &value);
    /// Same for text typed by the person, converted by the field.
    void writeText(const QString &text);

Q_SIGNALS:
    /// The control shows the field's value again.
    void readNeeded();
    /// Whether the control accepts changes may have changed.
    void modifiableChanged(bool modifiable);

private:
    void connectSource();
    void onFieldChanged(data::Field *field);

    QPointer<data::DataSource> m_source;
    QString m_fieldName;
    bool m_writing = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
