/*
 * Builds a push button with its object name set and its focus turned off; the parent owns it.
 */
#include "orders/CommandButton.h"

#include <QPushButton>

namespace orders {

QPushButton *commandButton(const QString &name, const QString &text, QWidget *parent)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace orders
