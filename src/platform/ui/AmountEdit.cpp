#include "platform/ui/AmountEdit.h"

#include "platform/data/Field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace ui {

namespace {

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

/// "12," and ",5" are amounts too while being typed.
double parseAmount(QString text, bool *ok)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(',')))
        text += QLatin1Char('0');
    if (text.startsWith(QLatin1Char(',')) || text.startsWith(QLatin1String("-,")))
        text.insert(text.indexOf(QLatin1Char(',')), QLatin1Char('0'));
    return brazil().toDouble(text, ok);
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
    bool ok = true;
    if (!isBlank())
        parseAmount(text(), &ok);
    return ok ? QString() : QStringLiteral("Valor inválido: %1").arg(text());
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
    const bool minus = c == QLatin1Char('-') && m_allowNegative && cursorPosition() == 0
                       && !text().startsWith(QLatin1Char('-'));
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
