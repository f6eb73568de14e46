#pragma once

#include "platform/ui/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <optional>

/// Dialogs for tests: answers questions and input boxes from queues and
/// records every box shown, so a test asserts exact captions and texts.
/// Installs itself as the current instance for its lifetime.
class ScriptedDialogs : public ui::Dialogs
{
public:
    enum class Kind { Question, QuestionYesNoCancel, Information, Message, Error, InputBox };

    struct Shown
    {
        Kind kind;
        QString caption;
        QString text;
        QString value; ///< the value an input box proposed
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerYes() { m_answers.enqueue(Answer::Yes); }
    void answerNo() { m_answers.enqueue(Answer::No); }
    void answerCancel() { m_answers.enqueue(Answer::Cancel); }
    /// The next input box returns \a text; nullopt for Cancel.
    void answerInput(const std::optional<QString> &text) { m_inputs.enqueue(text); }

    /// Without a queued answer a question gets No and an input box Cancel;
    /// each such box counts as unanswered.
    int unanswered() const { return m_unanswered; }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    QStringList texts(Kind kind) const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    void clear() { m_shown.clear(); }

    bool question(const QString &text) override;
    Answer questionYesNoCancel(const QString &text) override;
    void information(const QString &text) override;
    void message(const QString &text) override;
    void error(const QString &text) override;
    std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                    const QString &value) override;

private:
    Answer nextAnswer();

    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QList<Shown> m_shown;
    int m_unanswered = 0;
    ui::Dialogs *m_previous;
};
