#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace ui {

/// The keyboard conventions every form shares. The form sees each key before its
/// controls (an event filter on every descendant); bound keys click their
/// button or run their action; Enter moves to the next field, except on
/// buttons (clicked), multi-line editors, item views and widgets that set the
/// property kTakesEnter; Esc leaves. Ctrl+C over selected text always copies.
class FormKeys : public QObject
{
    Q_OBJECT

public:
    /// What the owning form decides.
    class Host
    {
    public:
        virtual ~Host() = default;
        /// The form's own key handler; true when it took the key.
        virtual bool previewKey(QKeyEvent *event) = 0;
        virtual void escapePressed() = 0;
        virtual void moveToNextField() = 0;
    };

    /// Name of the bool property by which a widget keeps Enter for itself.
    static constexpr const char *kTakesEnter = "dorvaneTakesEnter";

    FormKeys(QWidget *form, Host &host);

    void bindButton(QAbstractButton *button, QKeyCombination key);
    void bindAction(QKeyCombination key, std::function<void()> action);
    /// Runs what is bound to \a key; false when nothing is bound or the button
    /// is disabled or hidden.
    bool trigger(QKeyCombination key);

    /// "Gravar" + F6 -> "Gravar  F6"; a caption that already ends with the key
    /// name is kept as it is.
    static QString keyCaption(const QString &text, QKeyCombination key);
    static QString keyName(QKeyCombination key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding
    {
        QKeyCombination key;
        QPointer<QAbstractButton> button;
        std::function<void()> action;
    };

    void watch(QObject *object);
    /// \a focus is the widget the key was sent to.
    bool handleKey(QKeyEvent *event, QWidget *focus);
    bool enterBelongsTo(QWidget *widget) const;
    static bool hasSelectedText(QWidget *widget);

    QWidget *m_form;
    Host &m_host;
    QVector<Binding> m_bindings;
    // A key the focus widget ignores travels up to its parents, each of which
    // this filter also watches; these keep the preview to one run per press.
    const QEvent *m_lastEvent = nullptr;
    QPointer<QObject> m_lastReceiver;
};

} // namespace ui
