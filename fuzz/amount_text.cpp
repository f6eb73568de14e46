// The amount box's text: any text is an amount or is refused, an amount is a
// finite number, and what the box shows for it, editing or not, reads back as
// the same amount.

#include "FuzzCheck.h"

#include "platform/ui/AmountText.h"

#include <cmath>

namespace {

void checkShownAmountReadsBack(double value, const QString &text)
{
    for (const int decimals : {2, 3}) {
        for (const bool editing : {false, true}) {
            const QString shown = ui::amountText(value, decimals, editing);
            bool ok = false;
            const double again = ui::parseAmountText(shown, &ok);
            fuzz::check(ok, "what the box shows reads back", text + QLatin1String(" -> ") + shown);
            fuzz::check(ui::amountText(again, decimals, editing) == shown,
                        "what the box shows reads back as the same amount",
                        text + QLatin1String(" -> ") + shown);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::text(data, size);
    bool ok = false;
    const double value = ui::parseAmountText(text, &ok);
    if (!ok)
        return 0;
    fuzz::check(std::isfinite(value), "an amount is a finite number", text);
    checkShownAmountReadsBack(value, text);
    return 0;
}
