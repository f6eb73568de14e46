#pragma once

class QLineEdit;

namespace ui {

/// Puts the box's text on one line as data::oneLineText() does, the cursor
/// staying after what was pasted. False when there was nothing to change.
bool putOnOneLine(QLineEdit *box);

/// Does so after every change the person makes (a paste, a drop), for the
/// plain boxes of the forms; the data controls do it themselves.
void keepOnOneLine(QLineEdit *box);

} // namespace ui
