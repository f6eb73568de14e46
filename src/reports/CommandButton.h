#pragma once

class QPushButton;
class QString;
class QWidget;

namespace reports {

/// A button of a print dialog's commands: it takes no focus, so the keys and
/// Enter stay with the list or the choice; the mouse still clicks it.
QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent);

} // namespace reports
