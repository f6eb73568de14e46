#pragma once

class QWidget;

namespace ui {

/// True when \a form is one of the application's top-level windows and visible.
bool isFormOpen(const QWidget *form);

} // namespace ui
