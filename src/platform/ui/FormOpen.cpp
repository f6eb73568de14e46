/*
 * Looks a form up by address among the top-level windows, dereferencing it only once found.
 */
#include "platform/ui/FormOpen.h"

#include <QApplication>
#include <QWidget>

namespace ui {

bool isFormOpen(const QWidget *form)
{
    if (!form)
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return windows.contains(const_cast<QWidget *>(form)) && form->isVisible();
}

} // namespace ui
