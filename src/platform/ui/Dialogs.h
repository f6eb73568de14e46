#pragma once

#include <QString>

class QWidget;

#include <exception>
#include <functional>
#include <optional>

namespace ui {

/// Every question, message and input box of the program goes through the
/// current instance, so tests can answer them and read what was shown.
class Dialogs
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    /// The current instance: message boxes unless a test set another.
    static Dialogs &instance();
    /// Not owned; nullptr goes back to the message boxes.
    static void setInstance(Dialogs *dialogs);

    static QString questionCaption() { return QStringLiteral("Atenção"); }

    /// Yes/No question with the caption "Atenção"; true for Yes.
    virtual bool question(const QString &text) = 0;
    /// Yes/No/Cancel question with the caption "Atenção" (close questions).
    virtual Answer questionYesNoCancel(const QString &text) = 0;
    /// An information box with the caption "Atenção" (refusals).
    virtual void information(const QString &text) = 0;
    /// A plain message box with the program's title.
    virtual void message(const QString &text) = 0;
    /// An error box; for database errors the text is the database's own.
    virtual void error(const QString &text) = 0;
    /// A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                            const QString &value) = 0;
};

inline Dialogs &dialogs() { return Dialogs::instance(); }

/// The window a box or a modal form opened by a data module's hook belongs to:
/// the modal window open now, else the active one.
QWidget *dialogParent();

/// The text to show for an exception: the database's or the file's own message.
QString errorText(const std::exception &error);

/// Runs an event handler's work; an exception is shown in the error box.
/// Returns false when it failed.
bool guarded(const std::function<void()> &action);

/// Runs work on what is kept on the side (window places, grid layouts); an
/// exception goes to standard error, never to a box, so that it cannot hold up
/// closing a window or ending the program. Returns false when it failed.
bool guardedQuietly(const std::function<void()> &action);

} // namespace ui
