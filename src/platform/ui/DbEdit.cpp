#include "platform/ui/DbEdit.h"

#include "platform/data/Field.h"

namespace ui {

DbEdit::DbEdit(QWidget *parent)
    : BoundLineEdit(parent)
{
}

void DbEdit::showField(data::Field *field)
{
    if (!field) {
        clear();
        return;
    }
    if (field->editMask() != m_maskSource) {
        m_maskSource = field->editMask();
        m_mask = convertEditMask(m_maskSource);
        setInputMask(m_mask.qtMask);
    }
    if (m_mask.isEmpty() && field->type() == data::FieldType::String && field->size() > 0)
        setMaxLength(field->size());
    else if (m_mask.isEmpty())
        setMaxLength(32767);
    setText(field->type() == data::FieldType::String || field->isNull() ? field->asString()
                                                                        : field->displayText());
    setCursorPosition(0);
}

void DbEdit::writeField()
{
    link().writeText(m_mask.isEmpty() ? text() : m_mask.valueText(displayText()));
}

} // namespace ui
