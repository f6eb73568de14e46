/*
 * Shows a field's display text: the link's readNeeded signal runs readField, which leaves the
 * label empty when there is no field.
 */
#include "platform/ui/DbLabel.h"

#include "platform/data/Field.h"

namespace ui {

DbLabel::DbLabel(QWidget *parent)
    : QLabel(parent)
    , m_link(this)
{
    connect(&m_link, &FieldLink::readNeeded, this, &DbLabel::readField);
}

void DbLabel::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void DbLabel::readField()
{
    data::Field *field = m_link.field();
    setText(field ? field->displayText() : QString());
}

} // namespace ui
