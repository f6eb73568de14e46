#include "platform/ui/BoundLineEdit.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/OneLineBox.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>

namespace ui {

namespace {

bool bringsNoDigit(QKeyEvent *event)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    if (event->matches(QKeySequence::Paste))
        return !QGuiApplication::clipboard()->text().contains(digit);
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.at(0).isPrint() && !typed.contains(digit);
}

} // namespace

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
    // A mask already keeps out what does not belong; a free box is cleaned here.
    if (inputMask().isEmpty())
        putOnOneLine(this);
    if (!m_link.isBound()) {
        m_dirty = true;
        return;
    }
    if (!m_link.beginWrite()) {
        readField();
        return;
    }
    if (!m_dirty) {
        m_dirty = true;
        m_before = m_link.field()->value();
    }
    bool written = false;
    if (inputError().isEmpty()) {
        try {
            writeField();
            written = true;
        } catch (const std::exception &) {
            // Half-typed input; commit() reports it if it stays so.
        }
    }
    // A box typed over passes through values nobody meant ("31/03" on the way
    // to "31/02"); while the input does not convert the field keeps its value
    // from before the typing.
    if (written)
        return;
    try {
        m_link.write(m_before);
    } catch (const std::exception &) {
        // The value is back; a change handler that refuses it again is
        // reported by commit(), as the typed value would be.
    }
}

bool BoundLineEdit::commit()
{
    if (!m_dirty || m_committing || m_cellEditor)
        return true;
    m_committing = true;
    QString problem = inputError();
    if (problem.isEmpty() && m_link.isBound() && m_link.canModify()) {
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

void BoundLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_digitsOnly && bringsNoDigit(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BoundLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        commit();
}

} // namespace ui
