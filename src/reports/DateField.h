#pragma once

#include <QDate>
#include <QPointer>
#include <QString>

#include <stdexcept>

class QLineEdit;
class QWidget;

namespace reports {

/// How many digits the year of a masked date field has: "!99/99/9999" four,
/// "!99/99/00" two.
enum class YearDigits { Two = 2, Four = 4 };

/// A date field of a report's filter that holds no date: the preparation
/// stops, the message names the field and the field gets the focus back.
class DateFieldError : public std::runtime_error
{
public:
    DateFieldError(const QString &message, QWidget *field);
    QString message() const { return m_message; }
    QWidget *field() const { return m_field; }

private:
    QString m_message;
    QPointer<QWidget> m_field;
};

/// The date of a masked field's text as it is shown ("05/03/2025", blanks as
/// "_" or spaces). A two-digit year lies within 50 years of today. Throws
/// DateFieldError naming \a caption when the text is empty, half-typed or
/// no date of the calendar.
QDate fieldDate(const QString &shownText, const QString &caption, YearDigits digits,
                QWidget *field = nullptr);

/// The date in \a edit (its shown text, mask blanks included).
QDate fieldDate(QLineEdit *edit, const QString &caption, YearDigits digits);

} // namespace reports
