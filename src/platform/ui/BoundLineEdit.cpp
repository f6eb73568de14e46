#include "platform/ui/BoundLineEdit.h"

#include "platform/ui/Dialogs.h"

#include <QFocusEvent>

namespace ui {

BoundLineEdit::BoundLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_link(this)
{
    connect(&m_link, &FieldLink::readNeeded, this, &BoundLineEdit::readField);
    connect(&m_link, &FieldLink::modifiableChanged, this, &BoundLineEdit::updateReadOnly);
    connect(this, &QLineEdit::textEdited, this, &BoundLineEdit::onTextEdited);
}

void BoundLineEdit::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void BoundLineEdit::readField()
{
    showField(m_link.field());
    m_dirty = false;
    updateReadOnly();
}

void BoundLineEdit::updateReadOnly()
{
    // Typing into a browsing dataset without autoEdit must change nothing.
    setReadOnly(m_link.isBound() && !m_link.canModify());
}

void BoundLineEdit::onTextEdited()
{
    m_dirty = true;
    if (!m_link.isBound())
        return;
    if (!m_link.beginWrite()) {
        readField();
        return;
    }
    if (!inputError().isEmpty())
        return;
    try {
        writeField();
        m_dirty = false;
    } catch (const std::exception &) {
        // Half-typed input; commit() reports it if it stays so.
    }
}

bool BoundLineEdit::commit()
{
    if (!m_dirty || m_committing)
        return true;
    m_committing = true;
    QString problem = inputError();
    if (problem.isEmpty() && m_link.isBound() && m_link.beginWrite()) {
        try {
            writeField();
        } catch (const std::exception &error) {
            problem = errorText(error);
        }
    }
    if (!problem.isEmpty()) {
        Dialogs::instance().message(problem);
        setFocus(Qt::OtherFocusReason);
        m_committing = false;
        return false;
    }
    m_dirty = false;
    m_committing = false;
    return true;
}

void BoundLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        commit();
}

} // namespace ui
