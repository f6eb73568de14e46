#pragma once

#include "platform/fb/Statement.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <vector>

namespace data {

class Dataset;

using FieldType = fb::ColumnType;

/// One column of a dataset's current record: typed, null-aware access with the
/// column's size and required flag and the display rules the forms inherit.
/// Fields belong to their dataset and live while it is open.
class Field
{
public:
    Field(Dataset &dataset, int index, const fb::Column &column);

    Dataset &dataset() const { return m_dataset; }
    int index() const { return m_index; }
    QString fieldName() const { return m_name; }
    FieldType type() const { return m_type; }
    int size() const { return m_size; }       ///< characters of a text column, 0 otherwise
    int scale() const { return m_scale; }
    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isCalculated() const { return m_calculated; }
    bool isNumeric() const;

    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString &label) { m_label = label; }
    /// Delphi-style numeric format ("###,##0.00", "###,##0.000", "###,##0.00%")
    /// shown with Brazilian separators; dates show dd/MM/yyyy, times HH:mm.
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    /// Delphi-style edit mask ("!99/99/9999;1;_", "!90:00;1;_"); the edit
    /// controls turn it into their own input mask.
    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &mask) { m_editMask = mask; }
    int displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int characters) { m_displayWidth = characters; }

    QVariant value() const;
    /// The value the record had when it was read, before the edit in progress
    /// (the OLD_ value the writing statements use); null for a record being
    /// inserted, the value itself outside an edit.
    QVariant oldValue() const;
    /// Sets the value of the current record. The dataset must be in edit or
    /// insert state; calculated fields are read only. Fires the field's change
    /// handlers when the value actually changes.
    void setValue(const QVariant &value);
    void clear() { setValue(QVariant()); }
    bool isNull() const;

    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    double asDouble() const;
    QDate asDate() const;
    QTime asTime() const;
    QByteArray asBytes() const;
    /// The value as the grid and labels show it, with the display format.
    QString displayText() const;
    /// Parses text typed by a person (Brazilian decimals and dates) into the field.
    /// Throws fb::Error with a Portuguese message when the text does not convert.
    void setText(const QString &text);

    /// Handlers run after the value changes through setValue (OnChange).
    void onChange(std::function<void(Field &)> handler) { m_onChange.push_back(std::move(handler)); }

    /// Lookup fields show a value of another dataset located by key (LKTECNICO).
    struct Lookup
    {
        QString keyField;          ///< field of this dataset holding the key
        Dataset *lookupDataset = nullptr;
        QString lookupKeyField;
        QString lookupResultField;
    };
    void setLookup(const Lookup &lookup);
    const Lookup *lookup() const { return m_lookup.lookupDataset ? &m_lookup : nullptr; }

private:
    friend class Dataset;
    void fireChange();

    Dataset &m_dataset;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    int m_scale;
    bool m_required;
    bool m_readOnly = false;
    bool m_calculated = false;
    QString m_label;
    QString m_displayFormat;
    QString m_editMask;
    int m_displayWidth = 0;
    Lookup m_lookup;
    std::vector<std::function<void(Field &)>> m_onChange;
};

} // namespace data
