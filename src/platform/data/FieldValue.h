#pragma once

#include "platform/fb/Statement.h"

#include <QString>
#include <QVariant>

namespace data {

/// Conversions between the values a dataset stores, the values code assigns
/// and the text a person reads or types, for one column type.
namespace value {

bool isNumeric(fb::ColumnType type);
/// True for a QVariant holding an integer or floating-point number.
bool isNumberVariant(const QVariant &v);
/// True for a QVariant holding an integer.
bool isIntegralVariant(const QVariant &v);
/// The value in the canonical type of the column (int, qint64, double, QString,
/// QDate, QTime, QDateTime, QByteArray, bool); ok is false when it does not convert.
QVariant toColumnType(fb::ColumnType type, const QVariant &value, bool *ok);
/// Equal as stored values: numbers by value, null equal only to null.
bool same(const QVariant &a, const QVariant &b);
/// The text shown for a value; \a format is a numeric or date display format.
QString display(fb::ColumnType type, const QVariant &value, const QString &format);
/// Reads Brazilian input (comma decimals, dd/MM/yyyy, HH:mm). Blank text and a
/// mask with no digits give null; ok is false when the text does not convert.
QVariant parse(fb::ColumnType type, const QString &text, bool *ok);

} // namespace value
} // namespace data
