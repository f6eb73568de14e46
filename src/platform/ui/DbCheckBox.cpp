#include "platform/ui/DbCheckBox.h"

#include "platform/ui/Dialogs.h"

#include "platform/data/Field.h"

namespace ui {

DbCheckBox::DbCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
    , m_link(this)
{
    connect(&m_link, &FieldLink::readNeeded, this, &DbCheckBox::readField);
    connect(this, &QCheckBox::clicked, this, &DbCheckBox::onClicked);
}

void DbCheckBox::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void DbCheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    readField();
}

void DbCheckBox::readField()
{
    data::Field *field = m_link.field();
    setChecked(field && field->asString() == m_checked);
}

void DbCheckBox::onClicked(bool checked)
{
    if (!m_link.isBound())
        return;
    if (!m_link.beginWrite()) {
        readField();
        return;
    }
    // A field's change handlers may refuse the value; show why and undo the tick.
    if (!guarded([&] { m_link.write(checked ? m_checked : m_unchecked); }))
        readField();
}

} // namespace ui
