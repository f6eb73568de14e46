#include "platform/ui/OneLineBox.h"

#include "platform/data/TypedText.h"

#include <QLineEdit>

namespace ui {

bool putOnOneLine(QLineEdit *box)
{
    const QString text = box->text();
    const QString clean = data::oneLineText(text);
    if (clean == text)
        return false;
    // Where the cursor was, counted in the clean text: a line break just before
    // it is the space it became.
    const QString left = text.left(box->cursorPosition());
    int cursor = int(data::oneLineText(left).size());
    if (!left.isEmpty() && left.at(left.size() - 1).isSpace() && cursor < clean.size()
        && clean.at(cursor) == QLatin1Char(' '))
        ++cursor;
    box->setText(clean);
    box->setCursorPosition(cursor);
    return true;
}

void keepOnOneLine(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { putOnOneLine(box); });
}

} // namespace ui
