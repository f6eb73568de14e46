/*
 * Decides, key by key, whether undo and redo belong to the box with the focus or to the designer.
 * Qt offers a shortcut key to the focused widget first, as a ShortcutOverride event, and a filter
 * on each widget of the panel answers it in the widget's place. The answer rests on the line
 * edit's modified flag, which typing sets and handing the text over clears.
 */
#include "platform/report/designer/HistoryKeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace report {

namespace {

class HistoryKeyFilter : public QObject
{
public:
    HistoryKeyFilter(QWidget *panel, QAction *undo, QAction *redo)
        : QObject(panel)
        , m_undo(undo)
        , m_redo(redo)
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool undo = matches(key, m_undo);
        const bool redo = matches(key, m_redo);
        if (!undo && !redo)
            return false;
        QLineEdit *edit = textOf(watched);
        // Typed text with nothing left to undo or redo does not hold the key either, so it moves
        // on to the template's history.
        if (edit && edit->isModified()
            && (undo ? edit->isUndoAvailable() : edit->isRedoAvailable()))
            return false;
        // Refused as an override, the key goes on to the designer's action.
        event->ignore();
        // Stops the event here: the box itself would accept the override and keep the key.
        return true;
    }

private:
    static bool matches(QKeyEvent *key, QAction *action)
    {
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence &shortcut : action->shortcuts()) {
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                return true;
        }
        return false;
    }

    static QLineEdit *textOf(QObject *watched)
    {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            return edit;
        if (auto *combo = qobject_cast<QComboBox *>(watched))
            return combo->lineEdit();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched))
            return spin->findChild<QLineEdit *>();
        return nullptr;
    }

    QAction *m_undo;
    QAction *m_redo;
};

} // namespace

// Call it once the panel is built: only the widgets that exist now get the filter, which the panel
// owns.
void routeHistoryKeys(QWidget *panel, QAction *undo, QAction *redo)
{
    auto *filter = new HistoryKeyFilter(panel, undo, redo);
    for (QWidget *widget : panel->findChildren<QWidget *>())
        widget->installEventFilter(filter);
    // Typing handed over becomes the history's: the box's own undo ends there.
    for (QLineEdit *edit : panel->findChildren<QLineEdit *>()) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit,
                         [edit] { edit->setModified(false); });
    }
    // A spin box reports the end of editing through its own signal, so its inner line edit is
    // cleared from there.
    for (QAbstractSpinBox *spin : panel->findChildren<QAbstractSpinBox *>()) {
        QLineEdit *edit = spin->findChild<QLineEdit *>();
        QObject::connect(spin, &QAbstractSpinBox::editingFinished, edit,
                         [edit] { edit->setModified(false); });
    }
}

} // namespace report
