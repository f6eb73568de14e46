/*
 * Gives grid cells their in-place editors and carries values between those boxes and the dataset.
 * createEditor picks the box from the field's lookup, type and size, setEditorData fills it from
 * the cell's row, and setModelData moves the dataset to that row before writeCell stores the
 * value. The outcome leaves as a signal, cellWritten or cellRefused. After a refusal, reopenWith
 * can leave the typed text for the next setEditorData on that cell.
 */
#include "platform/ui/DbGridDelegate.h"

#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "platform/fb/Error.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/DbTimeEdit.h"
#include "platform/ui/OneLineBox.h"

#include <QLineEdit>

namespace ui {

namespace {

/// Digits after the point of a numeric display format ("###,##0.000" has three).
int decimalsOf(const data::Field &field)
{
    if (field.type() == data::FieldType::Integer || field.type() == data::FieldType::BigInt)
        return 0;
    const QString format = field.displayFormat();
    const int point = format.indexOf(QLatin1Char('.'));
    // Without a point in the format the field's scale decides, and a scale of zero or less gives 2
    // decimals.
    if (point < 0)
        return field.scale() > 0 ? field.scale() : 2;
    // Counts only the zeros directly after the point, so "0.00#" gives 2 and "0.##" gives 0.
    int decimals = 0;
    for (int i = point + 1; i < format.size() && format.at(i) == QLatin1Char('0'); ++i)
        ++decimals;
    return decimals;
}

bool isAmount(const data::Field &field)
{
    return field.type() == data::FieldType::Double || field.type() == data::FieldType::Numeric;
}

/// The house date and time boxes for those fields; nullptr for the others.
BoundLineEdit *maskedBox(const data::Field &field, QWidget *parent)
{
    switch (field.type()) {
    case data::FieldType::Date:
        return new DbDateEdit(parent);
    case data::FieldType::Time:
        return new DbTimeEdit(parent);
    default:
        return nullptr;
    }
}

// Gives the refusal signal the text as it stands in the box; an editor that is neither a combo nor
// a line edit yields an empty string.
QString typedText(QWidget *editor)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentText();
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line->text();
    return {};
}

} // namespace

DbGridDelegate::DbGridDelegate(data::DatasetModel &model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

QWidget *DbGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    data::Dataset *dataset = m_model.dataset();
    // Two fields matter here: the column's own field holds the lookup definition, while the edited
    // field supplies the value that is read and written. Without either one the cell gets no
    // editor.
    data::Field *shown = dataset ? dataset->field(m_model.fieldIndexOfColumn(index.column()))
                                 : nullptr;
    data::Field *edited = m_model.editedField(index);
    if (!shown || !edited)
        return nullptr;
    if (const data::Field::Lookup *lookup = shown->lookup()) {
        auto *combo = new DbLookupCombo(parent);
        combo->setList(lookup->lookupDataset, lookup->lookupKeyField, lookup->lookupResultField);
        // Each branch records its box in m_editor for openEditor(); being a QPointer, it turns
        // null by itself once the box is deleted.
        m_editor = combo;
        return combo;
    }
    if (isAmount(*edited)) {
        auto *amount = new AmountEdit(parent);
        amount->setCellEditor(true);
        amount->setDecimals(decimalsOf(*edited));
        amount->setAllowNegative(true);
        m_editor = amount;
        return amount;
    }
    if (BoundLineEdit *masked = maskedBox(*edited, parent)) {
        masked->setCellEditor(true);
        m_editor = masked;
        return masked;
    }
    auto *line = new QLineEdit(parent);
    m_editor = line;
    keepOnOneLine(line);
    // A size of zero or less leaves the line edit's own default limit in place.
    if (edited->size() > 0)
        line->setMaxLength(edited->size());
    // Double and Numeric fields have already left through the amount box, so this aligns the
    // remaining numeric ones.
    if (edited->isNumeric())
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return line;
}

void DbGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const bool reopening = m_reopenIndex.isValid() && m_reopenIndex == index;
    data::Field *edited = m_model.editedField(index);
    if (auto *combo = qobject_cast<DbLookupCombo *>(editor)) {
        if (edited) {
            combo->setKeyValue(m_model.dataset()->rowValue(index.row(), edited->index()));
        }
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !edited)
        return;
    // The refused text replaces the record's value once only: the index is cleared here, so the
    // next opening of the cell reads the record again. The const_cast is needed because the
    // override is const and the member is not mutable.
    if (reopening) {
        line->setText(m_reopenText);
        const_cast<DbGridDelegate *>(this)->m_reopenIndex = QPersistentModelIndex();
        return;
    }
    const QVariant value = m_model.dataset()->rowValue(index.row(), edited->index());
    if (auto *amount = qobject_cast<AmountEdit *>(editor)) {
        // A null amount opens as an empty box, which keeps it distinct from a stored 0.
        if (value.isNull())
            amount->clear();
        else
            amount->setValue(value.toDouble());
        return;
    }
    line->setText(m_model.dataset()->rowDisplayText(index.row(), edited->index()));
}

void DbGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                  const QModelIndex &index) const
{
    data::Dataset *dataset = m_model.dataset();
    data::Field *edited = m_model.editedField(index);
    if (!dataset || !edited)
        return;
    try {
        // Rows count from 0 and record numbers from 1, so row 4 is record 5. The cursor has to be
        // there before writeCell, which writes to the current record.
        if (dataset->recNo() != index.row() + 1)
            dataset->setRecNo(index.row() + 1);
        // Named as the list's heading names it, not by its column.
        writeCell(editor, *edited,
                  m_model.headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    } catch (const fb::Error &error) {
        // Leaves without cellWritten, so one call never reports both outcomes. Exceptions other
        // than fb::Error pass through to the caller.
        Q_EMIT cellRefused(index, typedText(editor), error.message());
        return;
    }
    Q_EMIT cellWritten(index);
}

// Compares before calling edit(), so leaving an unchanged cell does not put a browsing record into
// edit. An early return still counts as success, and setModelData then emits cellWritten. Refusals
// leave as fb::Error.
void DbGridDelegate::writeCell(QWidget *editor, data::Field &field, const QString &label) const
{
    data::Dataset &dataset = field.dataset();
    if (auto *combo = qobject_cast<DbLookupCombo *>(editor)) {
        const QVariant key = combo->keyValue();
        if (key == field.value())
            return;
        dataset.edit();
        field.setValue(key);
        return;
    }
    if (auto *amount = qobject_cast<AmountEdit *>(editor)) {
        // Checked ahead of edit(), so text the box itself rejects does not change the record's
        // state.
        if (const QString problem = amount->inputError(); !problem.isEmpty())
            throw fb::Error(QStringLiteral("%1: %2").arg(
                label.isEmpty() ? field.displayLabel() : label, problem));
        // A blank box is stored as null, not as 0.
        const QVariant value = amount->isBlank() ? QVariant() : QVariant(amount->value());
        // Equality ends the work only while the record is not in edit; once it is, the value is
        // written even when it is the same.
        if (!dataset.isEditing() && value == field.value())
            return;
        dataset.edit();
        field.setValue(value);
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    if (!dataset.isEditing() && line->text() == field.displayText())
        return;
    dataset.edit();
    // A date box left halfway is read, and named in the message, as it shows.
    field.setText(line->inputMask().isEmpty() ? line->text() : line->displayText());
}

void DbGridDelegate::reopenWith(const QModelIndex &index, const QString &text)
{
    // Kept as a persistent index, so it still points at the same cell if the model inserts or
    // removes rows before the editor opens.
    m_reopenIndex = index;
    m_reopenText = text;
}

} // namespace ui
