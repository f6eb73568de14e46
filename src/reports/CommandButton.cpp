/*
 * Builds a push button that leaves the keyboard to the other widgets of its window.
 */
#include "reports/CommandButton.h"

#include <QPushButton>

namespace reports {

QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // A button inside a QDialog is auto-default unless told otherwise.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace reports
