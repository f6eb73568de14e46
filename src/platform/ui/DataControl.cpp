#include "platform/ui/DataControl.h"

#include <QApplication>
#include <QWidget>

namespace ui {

bool commitFocusedControl(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return true;
    // A grid's cell editor sits inside the grid: both write, innermost first.
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (auto control = dynamic_cast<DataControl *>(w); control && !control->commit())
            return false;
        if (w == window)
            break;
    }
    return true;
}

} // namespace ui
