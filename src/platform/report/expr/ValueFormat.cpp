#include "platform/report/expr/ValueFormat.h"

#include "platform/data/FieldValue.h"

namespace report {

bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString formatValue(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    fb::ColumnType type = fb::ColumnType::String;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        type = fb::ColumnType::Double;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        type = fb::ColumnType::BigInt;
        break;
    case QMetaType::QDate:
        type = fb::ColumnType::Date;
        break;
    case QMetaType::QTime:
        type = fb::ColumnType::Time;
        break;
    case QMetaType::QDateTime:
        type = fb::ColumnType::Timestamp;
        break;
    case QMetaType::Bool:
        type = fb::ColumnType::Boolean;
        break;
    case QMetaType::QByteArray:
        type = fb::ColumnType::BinaryBlob;
        break;
    default:
        break;
    }
    return data::value::display(type, value, format);
}

} // namespace report
