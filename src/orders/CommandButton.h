#pragma once

class QPushButton;
class QString;
class QWidget;

namespace orders {

/// A button of the order windows' commands: it takes no focus, so the keys
/// and Enter stay with the fields; its key, if any, is in its caption.
QPushButton *commandButton(const QString &name, const QString &text, QWidget *parent);

} // namespace orders
