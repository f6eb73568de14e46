/*
 * Puts questions, messages and errors before the person through one replaceable Dialogs object,
 * with Qt message boxes as the default. The free functions build on it: guarded runs an action and
 * sends a failure to the current instance's error box, while guardedQuietly only logs it. Both
 * take their wording from errorText.
 */
#include "platform/ui/Dialogs.h"

#include "platform/data/TypedText.h"
#include "platform/fb/Error.h"
#include "platform/system/IniFile.h"

#include <QApplication>
#include <QDebug>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

// The modal window comes first, so a box opened over a modal form belongs to that form. The result
// is null when the program has no active window.
QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

namespace {

QString programTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Dorvane") : name;
}

/// The message boxes a person answers.
class MessageBoxDialogs final : public Dialogs
{
public:
    bool question(const QString &text) override
    {
        // No is the default button, so pressing Enter straight away does not confirm; any result
        // but Yes returns false.
        return QMessageBox::question(dialogParent(), questionCaption(), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    }

    Answer questionYesNoCancel(const QString &text) override
    {
        switch (QMessageBox::question(dialogParent(), questionCaption(), text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                      QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Takes in every result other than Yes and No, so dismissing the box counts as Cancel.
        default:
            return Answer::Cancel;
        }
    }

    void information(const QString &text) override
    {
        QMessageBox::information(dialogParent(), questionCaption(), text);
    }

    void message(const QString &text) override
    {
        QMessageBox::information(dialogParent(), programTitle(), text);
    }

    void error(const QString &text) override
    {
        QMessageBox::critical(dialogParent(), QStringLiteral("Erro"), text);
    }

    std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                    const QString &value) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(dialogParent(), caption, prompt,
                                                   QLineEdit::Normal, value, &ok);
        // What was pasted into the one-line box stays on one line.
        return ok ? std::optional<QString>(data::oneLineText(text)) : std::nullopt;
    }
};

// Not owned: whoever sets it must keep it alive until it is replaced or reset with nullptr.
Dialogs *g_current = nullptr;

} // namespace

Dialogs &Dialogs::instance()
{
    // Built on the first call and kept from then on, so going back to the message boxes needs no
    // new object.
    static MessageBoxDialogs boxes;
    return g_current ? *g_current : boxes;
}

void Dialogs::setInstance(Dialogs *dialogs)
{
    g_current = dialogs;
}

QString errorText(const std::exception &error)
{
    // These two types carry their message as a QString, so they are tried before the general case,
    // which reads what() as UTF-8.
    if (auto fbError = dynamic_cast<const fb::Error *>(&error))
        return fbError->message();
    if (auto fileError = dynamic_cast<const sys::FileError *>(&error))
        return fileError->message();
    return QString::fromUtf8(error.what());
}

bool guarded(const std::function<void()> &action)
{
    // Only exceptions derived from std::exception are turned into false; anything else thrown
    // passes on to the caller.
    try {
        action();
        return true;
    } catch (const std::exception &error) {
        Dialogs::instance().error(errorText(error));
        return false;
    }
}

bool guardedQuietly(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const std::exception &error) {
        // Goes past the Dialogs instance altogether, so no box waits for an answer.
        qWarning().noquote() << errorText(error);
        return false;
    }
}

} // namespace ui
