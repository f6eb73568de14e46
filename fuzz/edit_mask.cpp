// Edit masks: any mask converts, the box shows as many places as the mask has,
// the places it takes for literals are the ones the mask says, and what the
// field keeps of a full box shows again as the same text.
//
// The input is the mask and, after the first line break, the typed text.

#include "FuzzCheck.h"

#include "platform/ui/EditMask.h"

#include <QApplication>
#include <QLineEdit>

namespace {

QString boxText(const ui::InputMask &mask, const QString &typed)
{
    QLineEdit box;
    box.setInputMask(mask.qtMask);
    box.setCursorPosition(0);
    for (const QChar c : typed) {
        if (c.isPrint()) // what a keyboard types
            box.insert(QString(c));
    }
    return box.displayText();
}

void checkPlaces(const ui::InputMask &mask, const QString &delphi)
{
    const QString empty = boxText(mask, {});
    fuzz::check(empty.size() == mask.literalAt.size(), "the box shows one place per mask place",
                delphi + QLatin1String(" -> ") + mask.qtMask + QLatin1String(" -> ") + empty);
    for (qsizetype i = 0; i < empty.size(); ++i) {
        fuzz::check(mask.literalAt.at(i) || empty.at(i) == mask.blank,
                    "an empty box shows the blank where a character goes",
                    delphi + QLatin1String(" -> ") + mask.qtMask + QLatin1String(" -> ") + empty);
    }
    fuzz::check(mask.valueText(empty).size()
                    == (mask.saveLiterals ? mask.literalAt.count(true) : 0),
                "an empty box keeps only the saved literals", delphi);
}

bool isFull(const ui::InputMask &mask, const QString &shown)
{
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!mask.literalAt.value(i) && shown.at(i) == mask.blank)
            return false;
    }
    return true;
}

// The field keeps valueText of what the box shows and shows it again later.
// Only a full box of a mask that saves its literals: the field drops the
// blanks of a part-filled box, and without its literals a value may hold the
// next literal's character, which Qt then takes for that literal.
void checkKeptValueShowsAgain(const ui::InputMask &mask, const QString &delphi,
                              const QString &typed)
{
    const QString shown = boxText(mask, typed);
    if (!mask.saveLiterals || !isFull(mask, shown))
        return;
    const QString kept = mask.valueText(shown);
    QLineEdit box;
    box.setInputMask(mask.qtMask);
    box.setText(kept);
    fuzz::check(box.displayText() == shown, "a full box's value shows again the same",
                delphi + QLatin1String(" / ") + typed + QLatin1String(" -> ") + kept
                    + QLatin1String(" -> ") + box.displayText());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_edit_mask";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::text(data, size);
    const qsizetype lineBreak = input.indexOf(QLatin1Char('\n'));
    const QString delphi = lineBreak < 0 ? input : input.left(lineBreak);
    const QString typed = lineBreak < 0 ? QString() : input.mid(lineBreak + 1).left(64);

    // Masks are written in the program's code: printable text.
    for (const QChar c : delphi) {
        if (!c.isPrint())
            return 0;
    }
    const ui::InputMask mask = ui::convertEditMask(delphi);
    if (mask.isEmpty()) {
        fuzz::check(delphi.isEmpty(), "only an empty mask converts to none", delphi);
        return 0;
    }
    fuzz::check(mask.qtMask.endsWith(QLatin1Char(';') + QString(mask.blank)),
                "the Qt mask ends with its blank", mask.qtMask);
    checkPlaces(mask, delphi);
    checkKeptValueShowsAgain(mask, delphi, typed);
    return 0;
}
