/*
 * Gives a main window shared key handling by passing bindings to m_keys and answering its
 * callbacks with hooks a subclass can override.
 */
#include "platform/ui/MainFormBase.h"

#include "platform/ui/WindowPosition.h"

namespace ui {

MainFormBase::MainFormBase(QWidget *parent)
    : QMainWindow(parent)
    , m_keys(this, *this)
{
}

void MainFormBase::bindKey(QAbstractButton *button, QKeyCombination key)
{
    m_keys.bindButton(button, key);
}

void MainFormBase::bindKey(QKeyCombination key, std::function<void()> action)
{
    m_keys.bindAction(key, std::move(action));
}

void MainFormBase::setVisible(bool visible)
{
    if (m_remembers)
        keepWindowGeometry(this, visible, [this] { return defaultPosition(); }, m_sizeable);
    QMainWindow::setVisible(visible);
}

bool MainFormBase::formKeyPress(QKeyEvent *)
{
    return false;
}

// close() goes through closeEvent(), so an override there can still refuse to leave.
void MainFormBase::escapePressed()
{
    close();
}

std::optional<QPoint> MainFormBase::defaultPosition() const
{
    return std::nullopt;
}

} // namespace ui
