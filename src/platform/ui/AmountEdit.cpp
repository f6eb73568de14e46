#include "platform/ui/AmountEdit.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Field.h"
#include "platform/data/TypedText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace ui {

namespace {

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

/// What an amount box takes: an optional minus, digits, "." and at most one
/// ",". The field layer reads it: a "," makes the dots thousands, a lone "."
/// is the decimal point, as a typed "." is.
double parseAmount(const QString &text, bool *ok)
{
    static const QRegularExpression amount(QStringLiteral("^-?[0-9.]*,?[0-9]*$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const QString trimmed = text.trimmed();
    if (!amount.match(trimmed).hasMatch() || !trimmed.contains(digit)) {
        *ok = false;
        return 0.0;
    }
    return data::parseNumber(trimmed, ok);
}

/// Digits after the decimal separator, read as parseAmount() reads it.
int decimalsIn(const QString &text)
{
    qsizetype separator = text.indexOf(QLatin1Char(','));
    if (separator < 0 && text.count(QLatin1Char('.')) == 1)
        separator = text.indexOf(QLatin1Char('.'));
    return separator < 0 ? 0 : int(text.size() - separator - 1);
}

// Beyond it a double no longer holds every cent, and the money of a closing
// would not hold the sum.
constexpr double kLargest = 999999999999.99;

QString decimalsAllowed(int decimals)
{
    if (decimals == 0)
        return QStringLiteral("sem casas decimais");
    if (decimals == 1)
        return QStringLiteral("no máximo 1 casa decimal");
    return QStringLiteral("no máximo %1 casas decimais").arg(decimals);
}

} // namespace

AmountEdit::AmountEdit(QWidget *parent)
    : BoundLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AmountEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    if (!isBlank() && !hasFocus())
        showValue(value(), false);
}

bool AmountEdit::isBlank() const
{
    return text().trimmed().isEmpty();
}

double AmountEdit::value() const
{
    bool ok = false;
    const double number = parseAmount(text(), &ok);
    return ok ? number : 0.0;
}

void AmountEdit::setValue(double value)
{
    showValue(value, hasFocus());
}

void AmountEdit::showValue(double value, bool editing)
{
    QLocale locale = brazil();
    if (editing)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    setText(locale.toString(value, 'f', m_decimals));
}

void AmountEdit::showField(data::Field *field)
{
    if (!field || field->isNull())
        clear();
    else
        showValue(field->asDouble(), hasFocus());
}

void AmountEdit::writeField()
{
    link().write(isBlank() ? QVariant() : QVariant(value()));
}

QString AmountEdit::inputError() const
{
    if (isBlank())
        return {};
    const QString typed = text().trimmed();
    const QString invalid = QStringLiteral("Valor inválido: %1").arg(data::shortened(typed, 40));
    bool ok = false;
    const double number = parseAmount(typed, &ok);
    if (!ok)
        return invalid;
    if (number < 0 && !m_allowNegative)
        return invalid + QStringLiteral(" (o valor não pode ser negativo)");
    if (decimalsIn(typed) > m_decimals)
        return invalid + QStringLiteral(" (%1)").arg(decimalsAllowed(m_decimals));
    if (std::fabs(number) > kLargest)
        return invalid + QStringLiteral(" (o maior valor aceito é %1)")
                             .arg(brazil().toString(kLargest, 'f', 2));
    return {};
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint() || event->modifiers() & Qt::ControlModifier) {
        BoundLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.at(0);
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        if (text().contains(QLatin1Char(',')) && !selectedText().contains(QLatin1Char(','))) {
            event->accept();
            return;
        }
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        BoundLineEdit::keyPressEvent(&comma);
        return;
    }
    // The minus goes first, also over a selection that starts the text.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const bool signReplaced = hasSelectedText() && at == 0
                              && selectedText().startsWith(QLatin1Char('-'));
    const bool minus = c == QLatin1Char('-') && m_allowNegative && at == 0
                       && (signReplaced || !text().startsWith(QLatin1Char('-')));
    if (c.isDigit() || minus)
        BoundLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void AmountEdit::focusInEvent(QFocusEvent *event)
{
    if (!isBlank() && inputError().isEmpty())
        showValue(value(), true);
    BoundLineEdit::focusInEvent(event);
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    BoundLineEdit::focusOutEvent(event);
    if (!hasFocus() && !isBlank() && inputError().isEmpty())
        showValue(value(), false);
}

} // namespace ui
