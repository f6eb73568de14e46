/*
 * Applies shared keyboard rules to a form by filtering the events of the form and its descendants.
 * eventFilter() keeps the set of watched widgets up to date and passes a key press to handleKey(),
 * which asks the host first, then the bindings through trigger(), and then applies the Enter and
 * Esc rules. A true result consumes the key before the widget sees it; false lets it travel on.
 * m_lastEvent and m_lastReceiver keep one press from being handled again at the parents it climbs
 * to.
 */
#include "platform/ui/FormKeys.h"

#include "platform/ui/DataControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace ui {

FormKeys::FormKeys(QWidget *form, Host &host)
    : QObject(form)
    , m_form(form)
    , m_host(host)
{
    form->installEventFilter(this);
}

QString FormKeys::keyName(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString FormKeys::keyCaption(const QString &text, QKeyCombination key)
{
    const QString name = keyName(key);
    if (text.trimmed().endsWith(name))
        return text;
    return text.isEmpty() ? name : text + QLatin1String("  ") + name;
}

void FormKeys::bindButton(QAbstractButton *button, QKeyCombination key)
{
    button->setText(keyCaption(button->text(), key));
    m_bindings.append({key, button, {}});
}

void FormKeys::bindAction(QKeyCombination key, std::function<void()> action)
{
    m_bindings.append({key, nullptr, std::move(action)});
}

// Takes the first usable binding in the order they were added. A button that is gone, disabled or
// hidden is passed over, so a later binding of the same key can still run.
bool FormKeys::trigger(QKeyCombination key)
{
    for (const Binding &binding : std::as_const(m_bindings)) {
        if (binding.key != key)
            continue;
        if (binding.action) {
            // A failed commit still takes the key: the command does not run and the control does
            // not see the press.
            if (!commitFocusedControl(m_form))
                return true;
            binding.action();
            return true;
        }
        if (binding.button && binding.button->isEnabled()
            && binding.button->isVisibleTo(m_form)) {
            // A key does not move the focus as a click does, so the box being
            // typed in writes its value first.
            if (!commitFocusedControl(m_form))
                return true;
            binding.button->click();
            return true;
        }
    }
    return false;
}

void FormKeys::watch(QObject *object)
{
    if (!object->isWidgetType())
        return;
    // Installing the same filter again does not double it, so a widget may come through here more
    // than once.
    object->installEventFilter(this);
    const QList<QWidget *> children = object->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(this);
}

bool FormKeys::hasSelectedText(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->hasSelectedText();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return text->textCursor().hasSelection();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->textCursor().hasSelection();
    return false;
}

// The property is looked for on the parents too, so setting it on a composite widget covers the
// editor inside it. The form's own property is not consulted.
bool FormKeys::enterBelongsTo(QWidget *widget) const
{
    for (QWidget *w = widget; w && w != m_form; w = w->parentWidget()) {
        if (w->property(kTakesEnter).toBool())
            return true;
    }
    return qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
           || qobject_cast<QAbstractItemView *>(widget);
}

bool FormKeys::handleKey(QKeyEvent *event, QWidget *focus)
{
    // Ctrl+C over selected text copies it, also where the form binds the
    // key to a command (which it runs when nothing is selected).
    if (event->matches(QKeySequence::Copy) && hasSelectedText(focus))
        return false;
    if (m_host.previewKey(event))
        return true;
    if (trigger(event->keyCombination()))
        return true;
    // Ctrl, Alt and Meta combinations stay with the control. Shift gets past here for Esc;
    // Shift+Enter is turned away below.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & Qt::ShiftModifier)
            return false;
        if (qobject_cast<QPushButton *>(focus) || qobject_cast<QToolButton *>(focus)) {
            static_cast<QAbstractButton *>(focus)->click();
            return true;
        }
        if (enterBelongsTo(focus))
            return false;
        m_host.moveToNextField();
        return true;
    case Qt::Key_Escape:
        m_host.escapePressed();
        return true;
    default:
        return false;
    }
}

bool FormKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        watch(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::Show:
        if (watched == m_form)
            watch(m_form);
        break;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        // Only this window's own keys end a press: a box opened while the
        // press is handled has keys of its own, and the press still travels
        // up to the form afterwards.
        auto widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == m_form)
            m_lastEvent = nullptr;
        break;
    }
    case QEvent::KeyPress: {
        auto widget = qobject_cast<QWidget *>(watched);
        // Dialogs parented to the form can be watched as well, but their keys are not the form's.
        if (!widget || widget->window() != m_form)
            break;
        // The same event at an ancestor of its first receiver is a press climbing up, already
        // handled below. Just the address is compared, and a later press may reuse it, which is
        // why a release or ShortcutOverride clears m_lastEvent.
        if (event == m_lastEvent && m_lastReceiver && m_lastReceiver != watched) {
            auto last = qobject_cast<QWidget *>(m_lastReceiver.data());
            if (last && widget->isAncestorOf(last))
                break;
        }
        m_lastEvent = event;
        m_lastReceiver = watched;
        if (handleKey(static_cast<QKeyEvent *>(event), widget)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
