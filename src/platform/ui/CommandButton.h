#pragma once

class QPushButton;
class QString;
class QWidget;

namespace ui {

/// A button of a window's commands: it takes no focus and is never the
/// dialog's default, so the keys and Enter stay with the fields, the list or
/// the choice; the mouse still clicks it, and its key, if any, is in its
/// caption.
QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent);

} // namespace ui
