/*
 * Prepares the two buttons and returns their row as a layout without a parent, which the caller
 * has to add to its own layout.
 */
#include "catalogs/PickerButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace catalogs {

QHBoxLayout *pickerButtons(QPushButton *confirm, QPushButton *cancel)
{
    confirm->setObjectName(QStringLiteral("BtnConfirmar"));
    cancel->setObjectName(QStringLiteral("BtnCancelar"));
    confirm->setFocusPolicy(Qt::NoFocus);
    cancel->setFocusPolicy(Qt::NoFocus);
    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace catalogs
