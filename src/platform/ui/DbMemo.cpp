/*
 * Ties a multi-line text box to a field in both directions. The link's signals refill the text and
 * update the read-only state, while each change of the text is written straight to the field.
 */
#include "platform/ui/DbMemo.h"

#include "platform/ui/Dialogs.h"

#include "platform/data/Field.h"

#include <QScopeGuard>

namespace ui {

DbMemo::DbMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(this)
{
    setTabChangesFocus(true);
    connect(&m_link, &FieldLink::readNeeded, this, &DbMemo::readField);
    connect(&m_link, &FieldLink::modifiableChanged, this, &DbMemo::updateReadOnly);
    connect(this, &QPlainTextEdit::textChanged, this, &DbMemo::onTextChanged);
}

void DbMemo::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void DbMemo::readField()
{
    // setPlainText emits textChanged; the flag keeps onTextChanged from taking that for typing and
    // writing it back. The scope guard resets it on every way out.
    m_reading = true;
    const auto done = qScopeGuard([this] { m_reading = false; });
    data::Field *field = m_link.field();
    setPlainText(field ? field->asString() : QString());
    updateReadOnly();
}

void DbMemo::updateReadOnly()
{
    // An unbound memo stays editable.
    setReadOnly(m_link.isBound() && !m_link.canModify());
}

void DbMemo::onTextChanged()
{
    if (m_reading || !m_link.isBound())
        return;
    if (!m_link.beginWrite()) {
        readField();
        return;
    }
    const QString text = toPlainText();
    // Emptied text is stored as null, and a failed write brings the field's text back.
    if (!guarded([&] { m_link.write(text.isEmpty() ? QVariant() : QVariant(text)); }))
        readField();
}

} // namespace ui
