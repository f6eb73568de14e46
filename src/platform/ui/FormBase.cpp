/*
 * Gives dialogs shared key handling and a remembered place on screen. Keys bound here go to
 * m_keys, which calls back into the virtual hooks; their defaults take no key, reject the dialog
 * on Esc and name no position.
 */
#include "platform/ui/FormBase.h"

#include "platform/ui/WindowPosition.h"

#include <QKeyEvent>

namespace ui {

FormBase::FormBase(QWidget *parent)
    : QDialog(parent)
    , m_keys(this, *this)
{
}

void FormBase::bindKey(QAbstractButton *button, QKeyCombination key)
{
    m_keys.bindButton(button, key);
}

void FormBase::bindKey(QKeyCombination key, std::function<void()> action)
{
    m_keys.bindAction(key, std::move(action));
}

// show() and hide() both end up here, so the geometry is handled before the visibility changes in
// either direction.
void FormBase::setVisible(bool visible)
{
    if (m_remembers)
        keepWindowGeometry(this, visible, [this] { return defaultPosition(); }, m_sizeable);
    QDialog::setVisible(visible);
}

bool FormBase::formKeyPress(QKeyEvent *)
{
    return false;
}

void FormBase::escapePressed()
{
    reject();
}

std::optional<QPoint> FormBase::defaultPosition() const
{
    return std::nullopt;
}

void FormBase::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the fields here, never to a default button of the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
