// What a person types into a field of each column type: any text gives a value
// of the column's type or a refusal, and what a field shows reads back as the
// same value.
//
// The first byte chooses the column type and the display format; the rest is
// the text, read as UTF-8.

#include "FuzzCheck.h"

#include "platform/data/FieldValue.h"

#include <QDateTime>

#include <array>
#include <cmath>

namespace {

using fb::ColumnType;
namespace field = data::value;

constexpr std::array kTypes = {ColumnType::Integer,   ColumnType::BigInt,    ColumnType::Double,
                               ColumnType::Numeric,   ColumnType::String,    ColumnType::Date,
                               ColumnType::Time,      ColumnType::Timestamp, ColumnType::TextBlob,
                               ColumnType::BinaryBlob, ColumnType::Boolean};

// The display formats the forms give fields of each kind, and none.
QString formatFor(ColumnType type, int choice)
{
    static const std::array<QString, 4> decimals = {
        QString(), QStringLiteral("###,##0.00"), QStringLiteral("###,##0.000"),
        QStringLiteral("###,##0.00%")};
    static const std::array<QString, 2> wholes = {QString(), QStringLiteral("###,##0")};
    if (type == ColumnType::Double || type == ColumnType::Numeric)
        return decimals.at(choice % decimals.size());
    if (type == ColumnType::Integer || type == ColumnType::BigInt)
        return wholes.at(choice % wholes.size());
    return {};
}

QMetaType::Type canonicalType(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer: return QMetaType::Int;
    case ColumnType::BigInt: return QMetaType::LongLong;
    case ColumnType::Double:
    case ColumnType::Numeric: return QMetaType::Double;
    case ColumnType::String:
    case ColumnType::TextBlob: return QMetaType::QString;
    case ColumnType::BinaryBlob: return QMetaType::QByteArray;
    case ColumnType::Date: return QMetaType::QDate;
    case ColumnType::Time: return QMetaType::QTime;
    case ColumnType::Timestamp: return QMetaType::QDateTime;
    case ColumnType::Boolean: return QMetaType::Bool;
    }
    return QMetaType::UnknownType;
}

bool isText(ColumnType type)
{
    return type == ColumnType::String || type == ColumnType::TextBlob
           || type == ColumnType::BinaryBlob;
}

void checkValue(ColumnType type, const QString &text, const QVariant &value, bool ok)
{
    if (!ok || value.isNull())
        return;
    fuzz::check(value.metaType().id() == canonicalType(type),
                "a value has its column's type", text);
    if (field::isNumeric(type))
        fuzz::check(std::isfinite(value.toDouble()), "a number is finite", text);
    if (type == ColumnType::Date || type == ColumnType::Time || type == ColumnType::Timestamp) {
        const bool valid = value.toDate().isValid() || value.toTime().isValid()
                           || value.toDateTime().isValid();
        fuzz::check(valid, "a date or time is a valid one", text);
    }
}

// Blanks around what is typed do not change what it means.
void checkBlanksAround(ColumnType type, const QString &text, const QVariant &value, bool ok)
{
    if (isText(type))
        return;
    bool paddedOk = false;
    const QVariant padded = field::parse(type, QStringLiteral(" \t") + text + QLatin1Char(' '),
                                         &paddedOk);
    fuzz::check(paddedOk == ok && field::same(padded, value), "blanks around change nothing",
                text);
}

// A field shows its value with its format; saving the box unchanged must give
// the value back, shown the same way.
void checkShownValueReadsBack(ColumnType type, const QVariant &value, const QString &format)
{
    if (value.isNull() || type == ColumnType::BinaryBlob)
        return;
    const QString shown = field::display(type, value, format);
    bool ok = false;
    const QVariant again = field::parse(type, shown, &ok);
    fuzz::check(ok, "what a field shows reads back", shown);
    fuzz::check(field::display(type, again, format) == shown,
                "what a field shows reads back as the same value", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const ColumnType type = kTypes.at(data[0] % kTypes.size());
    const QString format = formatFor(type, data[0] / int(kTypes.size()));
    const QString text = fuzz::text(data + 1, size - 1);

    bool ok = false;
    const QVariant value = field::parse(type, text, &ok);
    checkValue(type, text, value, ok);
    checkBlanksAround(type, text, value, ok);
    if (ok)
        checkShownValueReadsBack(type, value, format);
    return 0;
}
