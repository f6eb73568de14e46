#include "platform/ui/DbComboBox.h"

#include "platform/ui/Dialogs.h"

#include "platform/data/Field.h"

namespace ui {

DbComboBox::DbComboBox(const QStringList &items, QWidget *parent)
    : QComboBox(parent)
    , m_link(this)
{
    addItems(items);
    setCurrentIndex(-1);
    connect(&m_link, &FieldLink::readNeeded, this, &DbComboBox::readField);
    connect(this, &QComboBox::activated, this, &DbComboBox::onActivated);
}

void DbComboBox::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void DbComboBox::readField()
{
    data::Field *field = m_link.field();
    setCurrentIndex(field && !field->isNull() ? findText(field->asString()) : -1);
}

void DbComboBox::onActivated(int index)
{
    if (!m_link.isBound())
        return;
    if (!m_link.beginWrite() || !guarded([&] { m_link.write(itemText(index)); }))
        readField();
}

} // namespace ui
