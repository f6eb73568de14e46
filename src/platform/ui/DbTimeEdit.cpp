#include "platform/ui/DbTimeEdit.h"

#include "platform/data/Field.h"

#include <QRegularExpression>

namespace ui {

namespace {
const QString kFormat = QStringLiteral("HH:mm");
}

DbTimeEdit::DbTimeEdit(QWidget *parent)
    : BoundLineEdit(parent)
{
    // Digits allowed, not required: a box left halfway or empty still ends
    // its editing (Enter in a grid's cell), and is judged as it stands.
    setInputMask(QStringLiteral("00:00;_"));
    setDigitsOnly(true);
}

bool DbTimeEdit::isBlank() const
{
    return !text().contains(QRegularExpression(QStringLiteral("\\d")));
}

QTime DbTimeEdit::time() const
{
    return isBlank() ? QTime() : QTime::fromString(text(), kFormat);
}

void DbTimeEdit::setTime(const QTime &time)
{
    if (time.isValid())
        setText(time.toString(kFormat));
    else
        clear();
}

void DbTimeEdit::showField(data::Field *field)
{
    setTime(field && !field->isNull() ? field->asTime() : QTime());
}

void DbTimeEdit::writeField()
{
    link().write(isBlank() ? QVariant() : QVariant(time()));
}

QString DbTimeEdit::inputError() const
{
    if (isBlank() || time().isValid())
        return {};
    return QStringLiteral("Hora inválida: %1").arg(displayText());
}

} // namespace ui
