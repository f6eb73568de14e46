/*
 * Turns the shown text of a masked date field into a QDate, or throws an error carrying the
 * message and the field. The text must hold something besides blanks and slashes, then split into
 * three parts of digits with fitting lengths, then name a day of the calendar. The last two checks
 * share one message, because a wrong shape leaves the date invalid.
 */
#include "reports/DateField.h"

#include <QLineEdit>
#include <QStringList>

namespace reports {

namespace {

QString pattern(YearDigits digits)
{
    return digits == YearDigits::Four ? QStringLiteral("dd/mm/aaaa") : QStringLiteral("dd/mm/aa");
}

/// The digits of one part of the date; empty when it holds anything else.
QString digitsOf(QString part)
{
    // Blanks go wherever they stand, so "_5" and "5_" both give "5".
    part.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    for (const QChar c : std::as_const(part)) {
        if (!c.isDigit())
            return {};
    }
    return part;
}

int fullYear(int twoDigits)
{
    // The result lies from 49 years back to 50 years ahead. In 2025, 75 stays 2075, while 76
    // becomes 2076, passes the limit and turns into 1976.
    const int thisYear = QDate::currentDate().year();
    int year = thisYear / 100 * 100 + twoDigits;
    if (year > thisYear + 50)
        year -= 100;
    else if (year <= thisYear - 50)
        year += 100;
    return year;
}

} // namespace

DateFieldError::DateFieldError(const QString &message, QWidget *field)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_field(field)
{}

QDate fieldDate(const QString &shownText, const QString &caption, YearDigits digits,
                QWidget *field)
{
    QString blank = shownText;
    blank.remove(QLatin1Char('_')).remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
    if (blank.isEmpty()) {
        throw DateFieldError(QStringLiteral("Preencha o campo \"%1\" com uma data (%2).")
                                     .arg(caption, pattern(digits)),
                             field);
    }
    const QStringList parts = shownText.split(QLatin1Char('/'));
    QDate date;
    if (parts.size() == 3) {
        const QString day = digitsOf(parts[0]);
        const QString month = digitsOf(parts[1]);
        const QString year = digitsOf(parts[2]);
        // Day and month may have one digit, but the year must be complete: "20__" in a four-digit
        // field is refused, not read as the year 20.
        if (!day.isEmpty() && day.size() <= 2 && !month.isEmpty() && month.size() <= 2
            && year.size() == int(digits)) {
            const int y = digits == YearDigits::Four ? year.toInt() : fullYear(year.toInt());
            date = QDate(y, month.toInt(), day.toInt());
        }
    }
    if (!date.isValid()) {
        throw DateFieldError(QStringLiteral("O campo \"%1\" não tem uma data válida: \"%2\". "
                                            "Digite a data como %3.")
                                     .arg(caption, shownText.trimmed(), pattern(digits)),
                             field);
    }
    return date;
}

QDate fieldDate(QLineEdit *edit, const QString &caption, YearDigits digits)
{
    return fieldDate(edit->displayText(), caption, digits, edit);
}

} // namespace reports
