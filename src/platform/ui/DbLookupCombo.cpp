/*
 * Fills a combo box from another dataset, with the display field as each item's text and the key
 * as its data. Changes in that dataset rebuild the items through reloadList, which then selects
 * the right row again. A person's choice goes through onActivated, which writes the key to the
 * bound field, if there is one, and then emits keyChosen.
 */
#include "platform/ui/DbLookupCombo.h"

#include "platform/ui/Dialogs.h"

#include "platform/data/Dataset.h"

namespace ui {

DbLookupCombo::DbLookupCombo(QWidget *parent)
    : QComboBox(parent)
    , m_link(this)
{
    connect(&m_link, &FieldLink::readNeeded, this, &DbLookupCombo::readField);
    // Qt emits activated only for a person's choice, not for setCurrentIndex, so showing a value
    // through setKeyValue never writes it back.
    connect(this, &QComboBox::activated, this, &DbLookupCombo::onActivated);
}

void DbLookupCombo::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void DbLookupCombo::setList(data::Dataset *list, const QString &keyField,
                            const QString &displayField)
{
    // Drops the connections to the previous list first; otherwise its signals would go on
    // reloading this combo.
    for (const QMetaObject::Connection &connection : std::as_const(m_listConnections))
        disconnect(connection);
    m_listConnections.clear();
    m_list = list;
    m_keyField = keyField;
    m_displayField = displayField;
    if (m_list) {
        m_listConnections << connect(m_list, &data::Dataset::opened, this,
                                     &DbLookupCombo::reloadList)
                          << connect(m_list, &data::Dataset::closed, this,
                                     &DbLookupCombo::reloadList)
                          << connect(m_list, &data::Dataset::rowsChanged, this,
                                     &DbLookupCombo::reloadList)
                          // A row of the list written (a new entry saved) shows its text.
                          << connect(m_list, &data::Dataset::stateChanged, this,
                                     [this](data::DatasetState state) {
                                         // Other state changes, such as entering edit, leave the
                                         // items alone.
                                         if (state == data::DatasetState::Browse)
                                             reloadList();
                                     });
    }
    reloadList();
}

void DbLookupCombo::reloadList()
{
    // Taken before clear(), which also drops the current selection.
    const QVariant chosen = keyValue();
    clear();
    if (m_list && m_list->isOpen()) {
        data::Field *key = m_list->fieldByName(m_keyField);
        data::Field *display = m_list->fieldByName(m_displayField);
        // Rows are added up to fetchedCount(), so everything must be fetched first or the later
        // rows would be missing.
        m_list->fetchAll();
        const int rows = m_list->fetchedCount();
        for (int row = 0; row < rows; ++row)
            addItem(m_list->rowDisplayText(row, display->index()),
                    m_list->rowValue(row, key->index()));
    }
    // When bound, the field decides what is selected; when unbound, the earlier key is looked up
    // again and nothing is selected if its row has gone.
    if (m_link.isBound())
        readField();
    else
        setKeyValue(chosen);
}

QVariant DbLookupCombo::keyValue() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void DbLookupCombo::setKeyValue(const QVariant &key)
{
    // findData gives -1 for an absent key, which also clears the selection.
    setCurrentIndex(key.isNull() ? -1 : findData(key));
}

void DbLookupCombo::readField()
{
    data::Field *field = m_link.field();
    setKeyValue(field ? field->value() : QVariant());
}

void DbLookupCombo::onActivated(int index)
{
    const QVariant key = itemData(index);
    if (m_link.isBound()) {
        // The box already shows the new choice here, so a refused or failed write reads the field
        // again to put the old one back, and keyChosen is not emitted.
        if (!m_link.beginWrite()) {
            readField();
            return;
        }
        if (!guarded([&] { m_link.write(key); })) {
            readField();
            return;
        }
    }
    Q_EMIT keyChosen(key);
}

} // namespace ui
