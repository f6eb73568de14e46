/*
 * Asks for one day or two in the date dialog and turns the answers into an OrderFilter through
 * OrderSearch. Both functions stop at the first missing answer, so the caller gets a complete
 * filter or nullopt.
 */
#include "orders/OpeningDateFilters.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/UData.h"

namespace orders {

namespace {

// The default argument is evaluated at each call, so it is today's date even when the program runs
// past midnight.
std::optional<QDate> askDate(QWidget *parent, const QString &prompt,
                             const QDate &initial = QDate::currentDate())
{
    TFData dialog(parent);
    dialog.setPrompt(prompt);
    return dialog.askDate(initial);
}

} // namespace

std::optional<OrderFilter> askOpeningDate(QWidget *parent)
{
    const std::optional<QDate> date = askDate(parent, QStringLiteral("Data de abertura:"));
    if (!date)
        return std::nullopt;
    return OrderSearch::byOpeningDate(*date);
}

std::optional<OrderFilter> askOpeningPeriod(QWidget *parent)
{
    const std::optional<QDate> from =
        askDate(parent, QString::fromUtf8("Início do período de abertura:"));
    if (!from)
        return std::nullopt;
    const std::optional<QDate> to =
        askDate(parent, QString::fromUtf8("Fim do período de abertura:"), *from);
    if (!to)
        return std::nullopt;
    // Equal days pass and give a period of one day, which is what accepting the offered date
    // means. An earlier end gives the message and nullopt; the dates are not asked again.
    if (*to < *from) {
        ui::dialogs().message(
            QString::fromUtf8("O fim do período (%1) é anterior ao início (%2).")
                .arg(to->toString(QStringLiteral("dd/MM/yyyy")),
                     from->toString(QStringLiteral("dd/MM/yyyy"))));
        return std::nullopt;
    }
    return OrderSearch::byOpeningPeriod(*from, *to);
}

} // namespace orders
