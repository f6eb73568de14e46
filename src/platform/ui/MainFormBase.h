/*
 * Declares a main window base that is itself the host its FormKeys member calls back; the private
 * inheritance keeps those callbacks out of the public interface.
 */
#pragma once

#include "platform/ui/FormKeys.h"

#include <QMainWindow>

#include <optional>

namespace ui {

/// FormBase's conventions for windows with a menu bar and a status bar. Esc
/// closes the window unless overridden.
class MainFormBase : public QMainWindow, private FormKeys::Host
{
    Q_OBJECT

public:
    explicit MainFormBase(QWidget *parent = nullptr);

    void bindKey(QAbstractButton *button, QKeyCombination key);
    void bindKey(QKeyCombination key, std::function<void()> action);

    void setSizeable(bool sizeable) { m_sizeable = sizeable; }
    bool isSizeable() const { return m_sizeable; }
    // When off, the geometry is neither restored nor saved, so set it before the first show.
    void setRemembersPosition(bool remembers) { m_remembers = remembers; }

    void setVisible(bool visible) override;

protected:
    // Sees a key ahead of the bindings; return true to consume it.
    virtual bool formKeyPress(QKeyEvent *event);
    void escapePressed() override;
    virtual std::optional<QPoint> defaultPosition() const;

private:
    bool previewKey(QKeyEvent *event) override { return formKeyPress(event); }
    void moveToNextField() override { focusNextChild(); }

    FormKeys m_keys;
    bool m_sizeable = false;
    bool m_remembers = true;
};

} // namespace ui
