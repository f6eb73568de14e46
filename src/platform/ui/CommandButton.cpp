#include "platform/ui/CommandButton.h"

#include <QPushButton>

namespace ui {

QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace ui
