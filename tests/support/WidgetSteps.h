#pragma once

#include <QStringList>

#include <functional>

class QWidget;
namespace ui { class DbGrid; }

/// Shows a window and waits until it is the active one (a failed wait fails the test).
void showActive(QWidget *window);

/// Every row of the list's query in one column: the list itself fetches only as
/// far as it has laid out, which a busy machine may not have done yet.
QStringList gridColumn(ui::DbGrid *grid, int column);

/// Runs \a steps on a modal window and closes it when a failed check left it
/// open, so a failure does not leave the test waiting.
std::function<void(QWidget *)> closing(std::function<void(QWidget *)> steps);
