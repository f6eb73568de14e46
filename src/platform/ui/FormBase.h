#pragma once

#include "platform/ui/FormKeys.h"

#include <QDialog>

#include <optional>

namespace ui {

/// Base of every dialog form: key preview, Enter to the next field, Esc to
/// leave, F-key buttons, and the window position kept in the INI file (restored
/// before each show, saved when the window hides).
class FormBase : public QDialog, private FormKeys::Host
{
    Q_OBJECT

public:
    explicit FormBase(QWidget *parent = nullptr);

    /// The key clicks the button; its caption shows the key ("Gravar  F6").
    void bindKey(QAbstractButton *button, QKeyCombination key);
    void bindKey(QKeyCombination key, std::function<void()> action);

    /// Sizeable windows keep their width and height as well.
    void setSizeable(bool sizeable) { m_sizeable = sizeable; }
    bool isSizeable() const { return m_sizeable; }
    /// On by default; off for windows that always open in the same place.
    void setRemembersPosition(bool remembers) { m_remembers = remembers; }

    void setVisible(bool visible) override;

protected:
    /// The form's key handler, run before its controls see the key and before
    /// the bound keys; return true to take the key.
    virtual bool formKeyPress(QKeyEvent *event);
    /// Esc: reject() unless overridden.
    void escapePressed() override;
    /// Where the window goes when no position is stored; nullopt lets Qt place it.
    virtual std::optional<QPoint> defaultPosition() const;

    void keyPressEvent(QKeyEvent *event) override;

private:
    bool previewKey(QKeyEvent *event) override { return formKeyPress(event); }
    void moveToNextField() override { focusNextChild(); }

    FormKeys m_keys;
    bool m_sizeable = false;
    bool m_remembers = true;
};

} // namespace ui
