#pragma once

class QAction;
class QWidget;

namespace report {

/// Lets Ctrl+Z and Ctrl+Y reach the designer's history from the boxes of
/// \a panel, where a text box would otherwise take them for its own text. A
/// box still undoes typing of its own that it has not handed over yet (Enter
/// or leaving it hands it over); past that the keys undo and redo the
/// template's changes. \a undo and \a redo are the designer's actions.
void routeHistoryKeys(QWidget *panel, QAction *undo, QAction *redo);

} // namespace report
