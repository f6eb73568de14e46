#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
namespace ui { class DbGrid; }

/// Shows a window (or brings a shown one back) and waits until it is the active
/// one (a failed wait fails the test).
void showActive(QWidget *window);

/// Sends a key where the person's typing goes: the focus widget of \a window,
/// or the window itself when the focus is elsewhere.
void pressKey(QWidget *window, QKeyCombination key);

/// Every row of the list's query in one column: the list itself fetches only as
/// far as it has laid out, which a busy machine may not have done yet.
QStringList gridColumn(ui::DbGrid *grid, int column);

/// Runs \a steps on a modal window and closes it when a failed check left it
/// open, so a failure does not leave the test waiting.
std::function<void(QWidget *)> closing(std::function<void(QWidget *)> steps);

/// Counts the windows of one class (\a className, or one inheriting it) shown
/// while it lives, and hides each as it comes (which ends a modal one): a
/// window a command would have shown before returning is counted by then, so
/// a test can say that none came.
class WindowsShown : public QObject
{
public:
    explicit WindowsShown(const char *className);
    ~WindowsShown() override;

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const char *m_className;
    int m_count = 0;
};

/// The key a button's caption names at its end ("Gravar  F6", "Sair-Esc", "F3",
/// "Excluir  Ctrl+Del"); nullopt when it names none.
std::optional<QKeyCombination> captionKey(const QString &caption);

/// For each visible button of the window \a make returns whose caption names a
/// key other than Enter: makes a fresh window, shows it, presses that key where
/// the window put the focus and notes the button when the key did not click it
/// ("TFLogin: Sair-Esc"). Windows the click opens are closed. Enter is left out:
/// it belongs to the field it is typed in (a search box searches with it).
QStringList captionKeysNotClicking(const std::function<QWidget *()> &make);
