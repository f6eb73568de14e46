/*
 * Translates values and their display formats for spreadsheets, in two separate ways. excelFormat
 * leaves the value alone and rewrites its format into Excel's codes, by a date path or a number
 * path chosen from the value's type; both run through excelCodes, which deals with quoted text.
 * csvText writes the value itself as text and takes from the format only the least number of
 * decimals.
 */
#include "platform/report/output/SheetValues.h"

#include "platform/data/FieldValue.h"
#include "platform/report/expr/ValueFormat.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace report {

namespace {

bool isDateType(const QVariant &value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QTime || id == QMetaType::QDateTime;
}

QString defaultDateFormat(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QTime:
        return QStringLiteral("hh:mm");
    case QMetaType::QDateTime:
        return QStringLiteral("dd/mm/yyyy hh:mm");
    default:
        return QStringLiteral("dd/mm/yyyy");
    }
}

// One date letter anywhere is enough: "hh:nn" passes, while "0.00" or an empty format fails, and
// dateFormat then uses the default for the value's type.
bool looksLikeDateFormat(const QString &format)
{
    for (const QChar c : format) {
        if (QStringLiteral("dmyhns").contains(c.toLower()))
            return true;
    }
    return false;
}

/// Rewrites a display format for Excel character by character: text quoted
/// in the format is escaped as it stands, every other character goes through
/// \a code, which appends its Excel form.
template<typename Code>
QString excelCodes(const QString &format, Code code)
{
    QString out;
    QChar quote;
    for (const QChar c : format) {
        // Only the same mark closes a quote, so a double quote between single ones is text. The
        // marks are dropped: 'kg' becomes \k\g. A quote left open escapes the rest of the format.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += QLatin1Char('\\') + c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else {
            code(c, out);
        }
    }
    return out;
}

QString dateFormat(const QString &format, const QVariant &value)
{
    if (!looksLikeDateFormat(format))
        return defaultDateFormat(value);
    // Excel tells minutes from months by their neighbours, so "hh:nn" can become "hh:mm".
    // Milliseconds are written as zeros: "ss.zzz" becomes "ss.000".
    return excelCodes(format, [](QChar c, QString &out) {
        if (c.toLower() == QLatin1Char('n'))
            out += QLatin1Char('m');
        else if (c.toLower() == QLatin1Char('z'))
            out += QLatin1Char('0');
        else
            out += c;
    });
}

/// Decimal places after the point of a number format's first section:
/// the ones always shown ("0") and all it may show ("0" and "#").
void decimals(const QString &format, int *least, int *most)
{
    *least = *most = 0;
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    if (point < 0)
        return;
    // "0.0#" gives least 1 and most 2. A "0" also makes every place before it compulsory, so
    // "0.#0" gives 2 and 2.
    for (qsizetype i = point + 1; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('0'))
            *least = ++*most;
        else if (c == QLatin1Char('#'))
            ++*most;
        else if (c == QLatin1Char(';'))
            break;
    }
}

QString numberFormat(const QString &format, double value)
{
    int least = 0;
    int most = 0;
    decimals(format, &least, &most);
    // The value is rounded to the places the format can show before it is tested for being whole:
    // with "##0.##", 3.004 becomes 3 and the format "##0", while 3.5 keeps "##0.##". With "0.00"
    // least equals most, so the decimals stay.
    const double scale = std::pow(10.0, most);
    const double shown = std::round(value * scale) / scale;
    const bool wholeOnPaper = least < most && shown == std::round(shown);
    bool skippingDecimals = false;
    return excelCodes(format, [&](QChar c, QString &out) {
        if (skippingDecimals && (c == QLatin1Char('0') || c == QLatin1Char('#')))
            return;
        // The first character that is not a digit code ends the skipping, so the digits of a later
        // section survive: "##0.##;(##0.##)" becomes "##0;\(##0\)" for a whole value.
        skippingDecimals = false;
        if (c == QLatin1Char('.') && wholeOnPaper)
            skippingDecimals = true;
        else if (QStringLiteral("0#.,;").contains(c))
            out += c;
        else
            out += QLatin1Char('\\') + c;
    });
}

// Pads with zeros but never cuts: with two decimals at least, "12.5" becomes "12,50", "7" becomes
// "7,00" and "1.234" becomes "1,234". The text must come without grouping, since every point turns
// into a comma.
QString withDecimalComma(QString text, int leastDecimals)
{
    qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype have = point < 0 ? 0 : text.size() - point - 1;
    if (have < leastDecimals) {
        if (point < 0)
            text += QLatin1Char('.');
        text += QString(leastDecimals - have, QLatin1Char('0'));
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace

QString excelFormat(const QString &format, const QVariant &value)
{
    // Dates are tested before the empty format, because they need a date format even when the
    // template gives none; without one Excel would show a bare number.
    if (isDateType(value))
        return dateFormat(format, value);
    if (format.isEmpty() || !data::value::isNumberVariant(value))
        return {};
    return numberFormat(format, value.toDouble());
}

QString csvText(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QByteArray: // a picture has no text
        return {};
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        return time.toString(time.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    }
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.toString(moment.time().second() ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                                      : QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    default:
        break;
    }
    if (data::value::isNumberVariant(value)) {
        int least = 0;
        int most = 0;
        // Only least is used below, so the format may add zeros but does not round the value.
        decimals(format, &least, &most);
        if (data::value::isIntegralVariant(value))
            return withDecimalComma(QString::number(value.toLongLong()), least);
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return {};
        // The shortest digits that read back as the same double, without an exponent: 0.1 gives
        // "0.1" and not a long tail of digits.
        return withDecimalComma(QString::number(number, 'f', QLocale::FloatingPointShortest),
                                least);
    }
    return formatValue(value);
}

} // namespace report
