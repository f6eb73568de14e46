/*
 * Gives typed access to one column of the dataset's current record. Reads go through value(),
 * which asks the dataset for the current row, and the as... methods convert that result with a
 * neutral value for null. Writes end in setValue, which checks the state, converts to the column's
 * type, stores into the dataset's edit buffer and announces the change; setText parses first and
 * then takes the same path. The field holds no value of its own, only its settings and handlers.
 */
#include "platform/data/Field.h"

#include "platform/data/Dataset.h"
#include "platform/data/DatasetPrivate.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/FieldValue.h"
#include "platform/data/TypedText.h"
#include "platform/fb/Error.h"

#include <QDateTime>

#include <cmath>

namespace data {

// Only String columns keep a length. The required flag starts from the column's nullability and
// can be changed later through setRequired.
Field::Field(Dataset &dataset, int index, const fb::Column &column)
    : m_dataset(dataset)
    , m_index(index)
    , m_name(column.name)
    , m_type(column.type)
    , m_size(column.type == fb::ColumnType::String ? column.length : 0)
    , m_scale(column.scale)
    , m_required(!column.nullable)
{}

bool Field::isNumeric() const
{
    return value::isNumeric(m_type);
}

QVariant Field::value() const
{
    return m_dataset.rowValue(m_dataset.d->current, m_index);
}

QVariant Field::oldValue() const
{
    const Dataset::Private &d = *m_dataset.d;
    // The original values cover only the first width fields; a field beyond them has no old value
    // and answers with its present one.
    if (m_dataset.isEditing() && m_index < d.width)
        return d.original.at(m_index);
    return value();
}

// The checks run before the buffer is touched, so a refused value leaves the record as it was.
// Null converts for any type and is accepted even on a required field; the flag is not looked at
// here.
void Field::setValue(const QVariant &newValue)
{
    if (m_calculated || m_readOnly)
        throw fb::Error(QString::fromUtf8("O campo %1 é somente leitura").arg(displayLabel()));
    if (!m_dataset.isEditing())
        throw fb::Error(QString::fromUtf8("O conjunto de dados %1 não está em edição")
                            .arg(m_dataset.name()));
    bool ok = false;
    QVariant converted = value::toColumnType(m_type, newValue, &ok);
    if (!ok)
        throw fb::Error(QString::fromUtf8("O valor \"%1\" não é válido para o campo %2")
                            .arg(shortened(newValue.toString(), 40), displayLabel()));
    QVariant &slot = m_dataset.d->buffer[m_index];
    // The type must match as well as the value, because value::same treats 1 and 1.0 as equal; the
    // buffer then ends up with the column's own type. Returning here also ends the recursion when
    // a change handler sets the same value again.
    if (value::same(slot, converted) && slot.metaType() == converted.metaType())
        return;
    slot = std::move(converted);
    fireChange();
}

bool Field::isNull() const
{
    return value().isNull();
}

// Unlike displayText this ignores the display format: numbers come ungrouped, times keep their
// seconds and booleans are the letters S and N.
QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (m_type) {
    case fb::ColumnType::Double:
    case fb::ColumnType::Numeric:
        return formatNumber(v.toDouble(), QString());
    case fb::ColumnType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case fb::ColumnType::Time:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case fb::ColumnType::Timestamp:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case fb::ColumnType::BinaryBlob:
        return QString::fromUtf8(v.toByteArray());
    case fb::ColumnType::Boolean:
        return v.toBool() ? QStringLiteral("S") : QStringLiteral("N");
    default:
        return v.toString();
    }
}

int Field::asInteger() const
{
    return int(asLargeInt());
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    // Rounds halves away from zero instead of truncating: 2.5 gives 3 and -2.5 gives -3.
    if (m_type == fb::ColumnType::Double || m_type == fb::ColumnType::Numeric)
        return std::llround(v.toDouble());
    // Text takes the same route as asDouble, so "1.234,50" gives 1235 and text that is no number
    // gives 0.
    if (v.metaType().id() == QMetaType::QString)
        return qint64(std::llround(asDouble()));
    return v.toLongLong();
}

double Field::asDouble() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0.0;
    if (v.metaType().id() == QMetaType::QString)
        return parseNumber(v.toString(), nullptr);
    return v.toDouble();
}

// The ok flag is ignored on purpose of the result type: null or unconvertible values come out as
// an invalid QDate, and a timestamp loses its time.
QDate Field::asDate() const
{
    bool ok = false;
    return value::toColumnType(fb::ColumnType::Date, value(), &ok).toDate();
}

QTime Field::asTime() const
{
    bool ok = false;
    return value::toColumnType(fb::ColumnType::Time, value(), &ok).toTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::displayText() const
{
    return value::display(m_type, value(), m_displayFormat);
}

// Bad text throws before setValue checks read-only and edit state, so the conversion message comes
// first. Text that parses to null, such as an emptied box, clears the field.
void Field::setText(const QString &text)
{
    bool ok = false;
    const QVariant parsed = value::parse(m_type, text, &ok);
    if (!ok) {
        QString message;
        switch (m_type) {
        case fb::ColumnType::Date:
        case fb::ColumnType::Timestamp:
            message = QString::fromUtf8("\"%1\" não é uma data válida para o campo %2 "
                                        "(use dia/mês/ano)");
            break;
        case fb::ColumnType::Time:
            message = QString::fromUtf8("\"%1\" não é uma hora válida para o campo %2 "
                                        "(use horas:minutos)");
            break;
        case fb::ColumnType::Integer:
        case fb::ColumnType::BigInt:
            message = QString::fromUtf8(
                "\"%1\" não é um número inteiro válido para o campo %2");
            break;
        case fb::ColumnType::Double:
        case fb::ColumnType::Numeric:
            message = QString::fromUtf8("\"%1\" não é um número válido para o campo %2");
            break;
        default:
            message = QString::fromUtf8("O valor \"%1\" não é válido para o campo %2");
            break;
        }
        // Both texts go into one arg() call, so a "%2" typed by the person is not taken for the
        // label's placeholder.
        throw fb::Error(message.arg(shortened(text.trimmed(), 40), displayLabel()));
    }
    setValue(parsed);
}

void Field::setLookup(const Lookup &lookup)
{
    m_lookup = lookup;
}

// Runs after the buffer holds the new value, so handlers read it through the field. They run in
// the order they were added and before the signal; one that throws keeps the later handlers and
// the signal from running.
void Field::fireChange()
{
    for (const auto &handler : m_onChange)
        handler(*this);
    Q_EMIT m_dataset.fieldChanged(this);
}

} // namespace data
