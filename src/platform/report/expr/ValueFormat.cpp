#include "platform/report/expr/ValueFormat.h"

#include "platform/data/FieldValue.h"

namespace report {

QString formatValue(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    fb::ColumnType type = fb::ColumnType::String;
    switch (value.metaType().id()) {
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
        if (data::value::isNumberVariant(value)) {
            type = data::value::isIntegralVariant(value) ? fb::ColumnType::BigInt
                                                         : fb::ColumnType::Double;
        }
        break;
    }
    return data::value::display(type, value, format);
}

} // namespace report
