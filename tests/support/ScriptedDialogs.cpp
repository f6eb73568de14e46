/*
 * Stands in for the program's message and input boxes by swapping itself in as the current
 * ui::Dialogs instance. Each call first records the box in m_shown, then takes its reply from the
 * front of m_answers or m_inputs, so replies must be queued before the code under test runs.
 * Yes/no and three-way questions share one queue and use it up in the order they are shown.
 */
#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs()
    : m_previous(&ui::Dialogs::instance())
{
    ui::Dialogs::setInstance(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Puts back the instance found at construction, so nested objects must be destroyed in reverse
    // order.
    ui::Dialogs::setInstance(m_previous == this ? nullptr : m_previous);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList all;
    for (const Shown &box : m_shown)
        all << box.text;
    return all;
}

QStringList ScriptedDialogs::texts(Kind kind) const
{
    QStringList some;
    for (const Shown &box : m_shown) {
        if (box.kind == kind)
            some << box.text;
    }
    return some;
}

ui::Dialogs::Answer ScriptedDialogs::nextAnswer()
{
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return Answer::No;
    }
    return m_answers.dequeue();
}

bool ScriptedDialogs::question(const QString &text)
{
    m_shown.append({Kind::Question, questionCaption(), text});
    // A queued Cancel counts as false here, just as No does.
    return nextAnswer() == Answer::Yes;
}

ui::Dialogs::Answer ScriptedDialogs::questionYesNoCancel(const QString &text)
{
    m_shown.append({Kind::QuestionYesNoCancel, questionCaption(), text});
    // Does not go through nextAnswer(), because the fallback here is Cancel instead of No.
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return Answer::Cancel;
    }
    return m_answers.dequeue();
}

void ScriptedDialogs::information(const QString &text)
{
    m_shown.append({Kind::Information, questionCaption(), text});
}

void ScriptedDialogs::message(const QString &text)
{
    m_shown.append({Kind::Message, QString(), text});
}

void ScriptedDialogs::error(const QString &text)
{
    m_shown.append({Kind::Error, QStringLiteral("Erro"), text});
}

std::optional<QString> ScriptedDialogs::inputBox(const QString &caption, const QString &prompt,
                                                 const QString &value)
{
    m_shown.append({Kind::InputBox, caption, prompt, value});
    if (m_inputs.isEmpty()) {
        ++m_unanswered;
        return std::nullopt;
    }
    return m_inputs.dequeue();
}
