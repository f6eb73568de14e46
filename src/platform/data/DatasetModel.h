#pragma once

#include "platform/data/Dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QVector>

#include <functional>

namespace data {

/// One grid column: the field it shows, its title and width in pixels.
struct GridColumn
{
    QString fieldName;
    QString title;
    int width = 80;
};

/// A table model over a dataset for grids. Fetches rows lazily (the view asks
/// for more as it scrolls), so a grid over a large result opens at once.
/// Columns default to every field with its display label.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DatasetModel(Dataset *dataset = nullptr, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }
    void setDataset(Dataset *dataset);

    const QVector<GridColumn> &columns() const { return m_columns; }
    void setColumns(const QVector<GridColumn> &columns);
    /// Back to one column per field of the open dataset.
    void resetColumns();
    int fieldIndexOfColumn(int column) const; ///< -1 when the field is absent

    /// Rows fetched per request of the view.
    void setBatchSize(int rows) { m_batchSize = rows; }
    int batchSize() const { return m_batchSize; }

    /// Optional per-row text colour (for example closed orders in green).
    using RowColour = std::function<QColor(int row)>;
    void setRowTextColour(RowColour colour) { m_rowTextColour = std::move(colour); }
    /// Background for alternate rows (odd record numbers); invalid for none.
    void setAlternateRowColour(const QColor &colour) { m_alternate = colour; }

    /// Cells of writable fields may be edited in place (off by default). A
    /// lookup column is editable when its key field is.
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    /// Columns of these fields are shown but never edited in place (a value the
    /// program computes); a lookup column's key field may still be edited through it.
    void setReadOnlyFields(const QStringList &fieldNames);
    /// The field a cell writes: the column's own, or a lookup's key field.
    Field *editedField(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

Q_SIGNALS:
    /// Fetching on the view's behalf failed (the view cannot take exceptions);
    /// lazy fetching stops until the dataset reopens.
    void fetchFailed(const QString &message);

private:
    void reset();
    QVariant cellData(const QModelIndex &index, int role) const;

    QPointer<Dataset> m_dataset;
    void mapColumns();

    QVector<GridColumn> m_columns;
    QVector<int> m_fieldIndexes; ///< per column, its field's index (or -1): cells ask often
    bool m_autoColumns = true;
    int m_rows = 0;
    int m_prepended = 0; ///< rows put before the first since the last reset
    int m_batchSize = 256;
    bool m_fetchFailed = false;
    bool m_editable = false;
    QStringList m_readOnlyFields;
    RowColour m_rowTextColour;
    QColor m_alternate;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace data
