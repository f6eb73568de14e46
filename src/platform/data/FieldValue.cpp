/*
 * Holds the conversion rules between column types, variants and text. toColumnType is the centre:
 * it brings a variant to the type a column stores, using the date, time, boolean and integer
 * parsers above it. parse prepares text typed by a person, dealing with emptied masks and
 * thousands points, and hands the rest to toColumnType. display goes the other way, and same
 * decides whether two values count as equal. Null is a valid value throughout and is reported as
 * success, so callers must look at ok to tell it from a failed conversion.
 */
#include "platform/data/FieldValue.h"

#include "platform/data/DisplayFormat.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace data::value {

namespace {

using fb::ColumnType;

/// Delphi-style date/time format ("dd/mm/yyyy hh:nn") to Qt's notation.
QString qtDateTimeFormat(const QString &format)
{
    // An "m" is ambiguous in the source notation: it means minutes once an hour has been seen and
    // months otherwise, and a day or year letter switches back to months. "dd/mm/yyyy hh:mm"
    // becomes "dd/MM/yyyy HH:mm", the same as with "hh:nn".
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i).toLower();
        if (c == QLatin1Char('h')) {
            out += QLatin1Char('H');
            afterHour = true;
        } else if (c == QLatin1Char('n')) {
            out += QLatin1Char('m');
        } else if (c == QLatin1Char('m')) {
            out += afterHour ? QLatin1Char('m') : QLatin1Char('M');
        } else {
            out += format.at(i);
            if (c == QLatin1Char('d') || c == QLatin1Char('y'))
                afterHour = false;
        }
    }
    return out;
}

// Takes the number of digits typed, not just the value, so a year written with four digits is left
// alone. Two digits pivot at 50: 49 is 2049 and 50 is 1950.
int expandYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

// Day comes first except in the ISO form: "5/3/24" and "050324" are both 5 March 2024, as is
// "2024-03-05". Text in no known form gives a null date, and an impossible day such as 31/02/2024
// gives an invalid one, so callers need only test isValid().
QDate parseDate(const QString &text)
{
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4}|\\d{2})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    QRegularExpressionMatch m = iso.match(text);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    m = separated.match(text);
    if (!m.hasMatch())
        m = compact.match(text);
    if (!m.hasMatch())
        return {};
    const QString year = m.captured(3);
    return QDate(expandYear(year.toInt(), int(year.size())), m.captured(2).toInt(),
                 m.captured(1).toInt());
}

QTime parseTime(const QString &text)
{
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch m = separated.match(text);
    if (!m.hasMatch())
        m = compact.match(text);
    if (!m.hasMatch())
        return {};
    // The seconds group is optional and does not exist in the compact form; "9:05" and "0905" both
    // mean 09:05:00.
    const int seconds = m.lastCapturedIndex() >= 3 ? m.captured(3).toInt() : 0;
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), seconds);
}

// Expects trimmed text, since the first space is taken as the border between date and time.
QDateTime parseDateTime(const QString &text)
{
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QDate date = parseDate(space < 0 ? text : text.left(space));
    if (!date.isValid())
        return {};
    // startOfDay gives the first moment that exists on that day, even where a clock change skips
    // midnight.
    if (space < 0)
        return date.startOfDay();
    const QTime time = parseTime(text.mid(space + 1).trimmed());
    // A time that does not parse invalidates the whole value instead of quietly leaving the date
    // alone.
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

// An unknown word gives a null variant, which toColumnType turns into a failure; it must not be
// read as false.
QVariant parseBoolean(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("S") || t == QLatin1String("SIM") || t == QLatin1String("TRUE")
        || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("N") || t == QString::fromUtf8("NÃO") || t == QLatin1String("NAO")
        || t == QLatin1String("FALSE") || t == QLatin1String("0"))
        return false;
    return {};
}

// Returns int for Integer columns and qint64 for BigInt, so the variant's type matches the column.
// Text must be a plain whole number here; parse removes thousands points beforehand.
QVariant integerValue(const QVariant &value, bool bigInt, bool *ok)
{
    qint64 number = 0;
    bool converted = false;
    if (value.metaType().id() == QMetaType::QString) {
        number = value.toString().trimmed().toLongLong(&converted);
    } else if (isIntegralVariant(value) || value.metaType().id() == QMetaType::Bool) {
        number = value.toLongLong(&converted);
    } else if (isNumberVariant(value)) {
        const double d = value.toDouble();
        // The bound lies just under the largest qint64, about 9.22e18, so llround cannot overflow;
        // NaN and infinity are refused as well.
        converted = std::isfinite(d) && std::fabs(d) < 9.2e18;
        number = converted ? std::llround(d) : 0;
    }
    // An Integer column refuses what does not fit instead of wrapping: 2147483648 fails here but
    // passes for BigInt.
    if (converted && !bigInt)
        converted = number >= std::numeric_limits<int>::min()
                    && number <= std::numeric_limits<int>::max();
    *ok = converted;
    if (!converted)
        return {};
    return bigInt ? QVariant(number) : QVariant(int(number));
}

} // namespace

bool isNumberVariant(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isIntegralVariant(const QVariant &v)
{
    return isNumberVariant(v) && v.metaType().id() != QMetaType::Double
           && v.metaType().id() != QMetaType::Float;
}

bool isNumeric(fb::ColumnType type)
{
    return type == ColumnType::Integer || type == ColumnType::BigInt
           || type == ColumnType::Double || type == ColumnType::Numeric;
}

// Expects a non-null ok, which is written on each path. Input the column type cannot take gives ok
// false, for example a number for a Date column.
QVariant toColumnType(fb::ColumnType type, const QVariant &value, bool *ok)
{
    *ok = true;
    // Must come before the switch: null fits any column, while the cases below would report it as
    // a failed conversion.
    if (value.isNull())
        return {};
    const int id = value.metaType().id();
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::BigInt:
        return integerValue(value, type == ColumnType::BigInt, ok);
    case ColumnType::Double:
    case ColumnType::Numeric: {
        // Text follows the typed-number rules, so "1.234,5" becomes 1234.5; a boolean becomes 1 or
        // 0.
        if (id == QMetaType::QString)
            return parseNumber(value.toString(), ok);
        *ok = isNumberVariant(value) || id == QMetaType::Bool;
        return *ok ? QVariant(value.toDouble()) : QVariant();
    }
    case ColumnType::String:
    case ColumnType::TextBlob:
        if (id == QMetaType::QByteArray)
            return QString::fromUtf8(value.toByteArray());
        *ok = value.canConvert<QString>();
        return value.toString();
    case ColumnType::BinaryBlob:
        if (id == QMetaType::QString)
            return value.toString().toUtf8();
        *ok = value.canConvert<QByteArray>();
        return value.toByteArray();
    // Dates, times and timestamps convert into one another only where a part can be taken or
    // filled in: a timestamp gives its date or its time, and a date gives a timestamp at the start
    // of its day. A bare time never becomes a date.
    case ColumnType::Date: {
        QDate date;
        if (id == QMetaType::QDate)
            date = value.toDate();
        else if (id == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else if (id == QMetaType::QString)
            date = parseDate(value.toString().trimmed());
        *ok = date.isValid();
        return *ok ? QVariant(date) : QVariant();
    }
    case ColumnType::Time: {
        QTime time;
        if (id == QMetaType::QTime)
            time = value.toTime();
        else if (id == QMetaType::QDateTime)
            time = value.toDateTime().time();
        else if (id == QMetaType::QString)
            time = parseTime(value.toString().trimmed());
        *ok = time.isValid();
        return *ok ? QVariant(time) : QVariant();
    }
    case ColumnType::Timestamp: {
        QDateTime stamp;
        if (id == QMetaType::QDateTime)
            stamp = value.toDateTime();
        else if (id == QMetaType::QDate)
            stamp = value.toDate().startOfDay();
        else if (id == QMetaType::QString)
            stamp = parseDateTime(value.toString().trimmed());
        *ok = stamp.isValid();
        return *ok ? QVariant(stamp) : QVariant();
    }
    case ColumnType::Boolean: {
        if (id == QMetaType::QString) {
            const QVariant flag = parseBoolean(value.toString());
            *ok = !flag.isNull();
            return flag;
        }
        *ok = id == QMetaType::Bool || isNumberVariant(value);
        // For numbers, zero is false and anything else is true.
        return *ok ? QVariant(value.toBool()) : QVariant();
    }
    }
    *ok = false;
    return {};
}

// Loose equality across types: null equals only null, 1 equals 1.0, and values of unlike types are
// compared by their text, so the text "5" equals the number 5.
bool same(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (isNumberVariant(a) && isNumberVariant(b)) {
        // Whole numbers are compared as qint64 because a double cannot tell neighbours apart above
        // 2^53: 9007199254740993 would equal 9007199254740992.
        if (isIntegralVariant(a) && isIntegralVariant(b))
            return a.toLongLong() == b.toLongLong();
        return a.toDouble() == b.toDouble();
    }
    if (a.metaType() == b.metaType())
        return a == b;
    return a.toString() == b.toString();
}

// Null shows as empty text, whatever the type. Without a format, times and timestamps leave out
// the seconds; booleans and binary blobs ignore the format.
QString display(fb::ColumnType type, const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::BigInt:
        // Without a format the digits are printed directly from the integer, with no grouping and
        // no detour through double.
        return format.isEmpty() ? QString::number(value.toLongLong())
                                : formatNumber(value.toDouble(), format);
    case ColumnType::Double:
    case ColumnType::Numeric:
        return formatNumber(value.toDouble(), format);
    case ColumnType::Date:
        return value.toDate().toString(
            format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : qtDateTimeFormat(format));
    case ColumnType::Time:
        return value.toTime().toString(
            format.isEmpty() ? QStringLiteral("HH:mm") : qtDateTimeFormat(format));
    case ColumnType::Timestamp:
        return value.toDateTime().toString(format.isEmpty()
                                               ? QStringLiteral("dd/MM/yyyy HH:mm")
                                               : qtDateTimeFormat(format));
    case ColumnType::Boolean:
        return value.toBool() ? QStringLiteral("Sim") : QString::fromUtf8("Não");
    case ColumnType::BinaryBlob:
        return QStringLiteral("(BLOB)");
    case ColumnType::String:
    case ColumnType::TextBlob:
        break;
    }
    return value.toString();
}

QVariant parse(fb::ColumnType type, const QString &text, bool *ok)
{
    *ok = true;
    const QString trimmed = text.trimmed();
    // Text is stored as typed, with its outer spaces, so the untrimmed text is tested and passed
    // on. An empty box means null, not an empty string.
    if (type == ColumnType::String || type == ColumnType::TextBlob
        || type == ColumnType::BinaryBlob) {
        if (text.isEmpty())
            return {};
        return toColumnType(type, text, ok);
    }
    // An edit mask leaves its literals behind when the person clears the box.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const bool usesMask = type == ColumnType::Date || type == ColumnType::Time
                          || type == ColumnType::Timestamp;
    // A cleared date box may still read "__/__/____"; with no digit in it, it counts as null
    // rather than as a bad date.
    if (trimmed.isEmpty() || (usesMask && !trimmed.contains(digit)))
        return {};
    if (type == ColumnType::Integer || type == ColumnType::BigInt) {
        static const QRegularExpression integer(QStringLiteral("^[+-]?[\\d.]+$"));
        if (!integer.match(trimmed).hasMatch()) {
            *ok = false;
            return {};
        }
        // In a whole-number field a point can only group thousands, so "1.234" is 1234, while a
        // Double field reads the same text as 1.234. A comma fails the pattern above, so "12,5" is
        // refused and not rounded.
        QString digits = trimmed;
        digits.remove(QLatin1Char('.'));
        return toColumnType(type, digits, ok);
    }
    return toColumnType(type, trimmed, ok);
}

} // namespace data::value
