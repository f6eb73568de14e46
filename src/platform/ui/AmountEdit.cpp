#include "platform/ui/AmountEdit.h"

#include "platform/data/Field.h"
#include "platform/data/TypedText.h"
#include "platform/ui/AmountText.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

namespace ui {

namespace {

/// Digits after the decimal separator, read as parseAmountText() reads it.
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
    const double number = parseAmountText(text(), &ok);
    return ok ? number : 0.0;
}

void AmountEdit::setValue(double value)
{
    showValue(value, hasFocus());
}

void AmountEdit::showValue(double value, bool editing)
{
    setText(amountText(value, m_decimals, editing));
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
    const double number = parseAmountText(typed, &ok);
    if (!ok)
        return invalid;
    if (number < 0 && !m_allowNegative)
        return invalid + QStringLiteral(" (o valor não pode ser negativo)");
    if (decimalsIn(typed) > m_decimals)
        return invalid + QStringLiteral(" (%1)").arg(decimalsAllowed(m_decimals));
    if (std::fabs(number) > kLargest)
        return invalid + QStringLiteral(" (o maior valor aceito é %1)")
                             .arg(amountText(kLargest, 2, false));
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
    // What is typed on entry replaces the amount; a click puts the caret where it points.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    BoundLineEdit::focusOutEvent(event);
    if (!hasFocus() && !isBlank() && inputError().isEmpty())
        showValue(value(), false);
}

} // namespace ui
