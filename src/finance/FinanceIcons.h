#pragma once

#include <QIcon>

class QToolButton;
class QWidget;

namespace finance {

/// The pictures of the billing windows' command buttons, drawn here rather
/// than loaded.
enum class FinanceIcon { Save, Cancel, Installments, Cheques, NewCheque, Edit, Delete, Exit };

QIcon financeIcon(FinanceIcon icon, int size = 32);

/// A command button: the picture above its caption (the form adds the key).
QToolButton *commandButton(FinanceIcon icon, const QString &caption, const QString &name,
                           QWidget *parent);

} // namespace finance
