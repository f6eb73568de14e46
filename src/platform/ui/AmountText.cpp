#include "platform/ui/AmountText.h"

#include "platform/data/DisplayFormat.h"

#include <QLocale>
#include <QRegularExpression>

namespace ui {

namespace {

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

} // namespace

double parseAmountText(const QString &text, bool *ok)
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

QString amountText(double value, int decimals, bool editing)
{
    QLocale locale = brazil();
    if (editing)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(value, 'f', decimals);
    // A residue such as -0.0000001 shows as zero, not as "-0,00".
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    if (text.startsWith(QLatin1Char('-')) && !text.contains(nonZeroDigit))
        return text.mid(1);
    return text;
}

} // namespace ui
