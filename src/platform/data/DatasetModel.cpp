/*
 * Shows a dataset as a Qt table model, one column per chosen field, and follows it through its
 * signals. The model keeps its own row count, m_rows, and changes it only between Qt's begin and
 * end calls, so views see consistent row numbers even though the dataset already holds the new
 * rows when it signals. Fetched or prepended rows are announced as insertions; opening, closing,
 * appending and removing go through reset(). Cells are read from the dataset on demand, through
 * the column to field mapping made by mapColumns().
 */
#include "platform/data/DatasetModel.h"

#include "platform/fb/Error.h"

namespace data {

namespace {

constexpr int kCharacterWidth = 8;

int defaultWidth(const Field &field)
{
    // The display width comes first, then the field size, then 10 characters. A size of 3 gives
    // 24, raised to 40; a size of 60 gives 480, cut to 320; no size gives 80.
    const int characters = field.displayWidth() > 0 ? field.displayWidth()
                           : field.size() > 0       ? field.size()
                                                    : 10;
    return qBound(40, characters * kCharacterWidth, 320);
}

} // namespace

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent)
    : QAbstractTableModel(parent)
{
    setDataset(dataset);
}

void DatasetModel::setDataset(Dataset *dataset)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_dataset = dataset;
    if (dataset) {
        m_connections << connect(dataset, &Dataset::opened, this, &DatasetModel::reset)
                      << connect(dataset, &Dataset::closed, this, &DatasetModel::reset)
                      << connect(dataset, &Dataset::rowsChanged, this, &DatasetModel::reset)
                      << connect(dataset, &Dataset::rowsFetched, this, [this](int, int last) {
                             // Rows that a reset already counted are skipped. The insertion starts
                             // at m_rows, not at the signal's first row, so no row is announced
                             // twice: with 50 rows shown and last at 99, rows 50 to 99 are added.
                             if (last < m_rows)
                                 return;
                             beginInsertRows({}, m_rows, last);
                             m_rows = last + 1;
                             endInsertRows();
                         })
                      << connect(dataset, &Dataset::rowsPrepended, this, [this](int count) {
                             beginInsertRows({}, 0, count - 1);
                             m_rows += count;
                             m_prepended += count;
                             endInsertRows();
                         })
                      << connect(dataset, &Dataset::fieldChanged, this, [this](Field *) {
                             const int row = m_dataset->recNo() - 1;
                             // append() makes the new record current before it emits rowsChanged,
                             // so a value changed in between can belong to a row the model has not
                             // counted yet; views must not hear of it.
                             if (row >= 0 && row < m_rows && !m_columns.isEmpty())
                                 Q_EMIT dataChanged(index(row, 0),
                                                    index(row, int(m_columns.size()) - 1));
                         });
    }
    reset();
}

void DatasetModel::setColumns(const QVector<GridColumn> &columns)
{
    // Chosen columns survive later resets; with this flag set, reset() would replace them with the
    // dataset's fields.
    m_autoColumns = false;
    beginResetModel();
    m_columns = columns;
    mapColumns();
    endResetModel();
}

void DatasetModel::resetColumns()
{
    m_autoColumns = true;
    reset();
}

int DatasetModel::fieldIndexOfColumn(int column) const
{
    return m_fieldIndexes.value(column, -1);
}

void DatasetModel::mapColumns()
{
    m_fieldIndexes.clear();
    for (const GridColumn &column : std::as_const(m_columns)) {
        const Field *field = m_dataset ? m_dataset->findField(column.fieldName) : nullptr;
        // A column whose field is absent keeps its place with -1, so positions here stay in step
        // with m_columns.
        m_fieldIndexes.append(field ? field->index() : -1);
    }
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!m_dataset || !index.isValid() || index.row() >= m_rows)
        return {};
    // Painting cannot take an exception; a lookup that fails to read shows blank.
    try {
        return cellData(index, role);
    } catch (const fb::Error &) {
        return {};
    }
}

QVariant DatasetModel::cellData(const QModelIndex &index, int role) const
{
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return m_dataset->rowDisplayText(row, fieldIndexOfColumn(index.column()));
    case Qt::EditRole:
        return m_dataset->rowValue(row, fieldIndexOfColumn(index.column()));
    case Qt::TextAlignmentRole: {
        const Field *field = m_dataset->field(fieldIndexOfColumn(index.column()));
        if (field && field->isNumeric())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
        if (m_rowTextColour) {
            const QColor colour = m_rowTextColour(row);
            if (colour.isValid())
                return colour;
        }
        return {};
    // Adding m_prepended keeps each row's shade: row 0 is shaded, and after 3 rows are put before
    // it, it is row 3 with 3 + 3 = 6, still even.
    case Qt::BackgroundRole:
        // Record numbers count from 1, so odd records sit on even rows; rows put
        // before the first keep the bands where they were.
        if (m_alternate.isValid() && (row + m_prepended) % 2 == 0)
            return m_alternate;
        return {};
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= m_columns.size())
        return {};
    const GridColumn &column = m_columns.at(section);
    if (role == Qt::DisplayRole)
        return column.title.isEmpty() ? column.fieldName : column.title;
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (m_editable && editedField(index))
        flags |= Qt::ItemIsEditable;
    return flags;
}

Field *DatasetModel::editedField(const QModelIndex &index) const
{
    if (!m_dataset || !index.isValid() || m_dataset->isReadOnly())
        return nullptr;
    Field *field = m_dataset->field(fieldIndexOfColumn(index.column()));
    // The list is matched against the column's own field, before a lookup is swapped for its key
    // field. Editing a lookup column changes that key, so the calculated and read-only checks
    // below apply to the key field.
    if (field && m_readOnlyFields.contains(field->fieldName(), Qt::CaseInsensitive))
        return nullptr;
    if (field && field->lookup())
        field = m_dataset->findField(field->lookup()->keyField);
    if (!field || field->isCalculated() || field->isReadOnly())
        return nullptr;
    return field;
}

void DatasetModel::setReadOnlyFields(const QStringList &fieldNames)
{
    m_readOnlyFields = fieldNames;
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    // After a failed fetch the model reports nothing more to fetch, otherwise a view would keep
    // asking and fail each time; reset() clears the flag.
    return !parent.isValid() && !m_fetchFailed && m_dataset && m_dataset->isOpen()
           && !m_dataset->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        // The new rows are not counted here: the dataset's rowsFetched signal does that through
        // the handler connected in setDataset().
        m_dataset->fetchMore(m_batchSize);
    } catch (const fb::Error &error) {
        m_fetchFailed = true;
        Q_EMIT fetchFailed(error.message());
    }
}

void DatasetModel::reset()
{
    beginResetModel();
    m_fetchFailed = false;
    m_prepended = 0;
    const bool open = m_dataset && m_dataset->isOpen();
    // Takes the rows fetched so far, not recordCount(), which would read the whole result just to
    // show the first rows.
    m_rows = open ? m_dataset->fetchedCount() : 0;
    if (m_autoColumns) {
        m_columns.clear();
        if (open) {
            for (int i = 0; i < m_dataset->fieldCount(); ++i) {
                const Field &field = *m_dataset->field(i);
                m_columns.append({field.fieldName(), field.displayLabel(), defaultWidth(field)});
            }
        }
    }
    mapColumns();
    endResetModel();
}

} // namespace data
