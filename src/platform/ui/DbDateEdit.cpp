#include "platform/ui/DbDateEdit.h"

#include "platform/data/Field.h"

#include <QRegularExpression>

namespace ui {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
}

DbDateEdit::DbDateEdit(QWidget *parent)
    : BoundLineEdit(parent)
{
    // Digits allowed, not required: a box left halfway or empty still ends
    // its editing (Enter in a grid's cell), and is judged as it stands.
    setInputMask(QStringLiteral("00/00/0000;_"));
    setDigitsOnly(true);
}

bool DbDateEdit::isBlank() const
{
    return !text().contains(QRegularExpression(QStringLiteral("\\d")));
}

QDate DbDateEdit::date() const
{
    return isBlank() ? QDate() : QDate::fromString(text(), kFormat);
}

void DbDateEdit::setDate(const QDate &date)
{
    if (date.isValid())
        setText(date.toString(kFormat));
    else
        clear();
}

void DbDateEdit::showField(data::Field *field)
{
    setDate(field && !field->isNull() ? field->asDate() : QDate());
}

void DbDateEdit::writeField()
{
    link().write(isBlank() ? QVariant() : QVariant(date()));
}

QString DbDateEdit::inputError() const
{
    if (isBlank() || date().isValid())
        return {};
    return QStringLiteral("Data inválida: %1").arg(displayText());
}

} // namespace ui
