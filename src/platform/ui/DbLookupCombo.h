#pragma once

#include "platform/ui/FieldLink.h"

#include <QComboBox>
#include <QPointer>

namespace data { class Dataset; }

namespace ui {

/// A list of another dataset's rows showing its display field; choosing a row
/// writes its key into the bound field. Works unbound too (keyValue()).
class DbLookupCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit DbLookupCombo(QWidget *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);
    FieldLink &link() { return m_link; }

    /// The rows offered: \a list (fetched whole when it opens), its key and display fields.
    void setList(data::Dataset *list, const QString &keyField, const QString &displayField);
    /// Reads the list's rows again.
    void reloadList();

    /// The chosen row's key; a null QVariant when nothing is chosen.
    QVariant keyValue() const;
    /// Shows the row with this key; none when absent. Does not write the field.
    void setKeyValue(const QVariant &key);

Q_SIGNALS:
    /// The person chose another row.
    void keyChosen(const QVariant &key);

private:
    void readField();
    void onActivated(int index);

    FieldLink m_link;
    QPointer<data::Dataset> m_list;
    QString m_keyField;
    QString m_displayField;
    QList<QMetaObject::Connection> m_listConnections;
};

} // namespace ui
