#pragma once

#include "platform/data/DatasetModel.h"
#include "platform/ui/DataControl.h"

#include <QHash>
#include <QPointer>
#include <QTableView>

namespace data { class DataSource; }

namespace ui {

/// A list over a dataset: rows fetched as it scrolls, alternate rows on the
/// house pale blue with black text, whole-row selection, the current row and
/// the dataset's cursor following each other; Enter or a double click on a row
/// emits recordActivated(). Column layouts go to and come from files.
///
/// Read only unless setEditable(): then typing, F2 or a double click on a cell
/// of a writable field edits it in place, the record goes into edit, and it is
/// posted (and written through) when the grid leaves the row.
class DbGridDelegate;

class DbGrid : public QTableView, public DataControl
{
    Q_OBJECT

public:
    explicit DbGrid(QWidget *parent = nullptr);

    /// 16577773 as a Delphi colour: #EDF4FC.
    static QColor alternateRowColour() { return QColor(0xED, 0xF4, 0xFC); }

    void setDataSource(data::DataSource *source);
    data::DataSource *dataSource() const { return m_source; }
    data::DatasetModel *datasetModel() const { return m_model; }

    /// The columns as shown now, in order, with their current widths.
    QVector<data::GridColumn> columns() const;
    void setColumns(const QVector<data::GridColumn> &columns);
    /// One column per field of the dataset.
    void resetColumns();

    /// Cells of writable fields may be edited in place.
    void setEditable(bool editable);
    bool isEditable() const;
    /// Down on the last row and Insert append a record; one left untouched is
    /// dropped when the grid leaves it.
    void setAppendsRows(bool appends) { m_appendsRows = appends; }
    /// Opens the editor of the current cell (a lookup column drops its list down).
    void editCurrentCell();
    /// Writes the cell being edited, if any; false when its value was refused.
    bool commit() override;

    /// Saves the current layout; throws sys::FileError.
    void saveLayout(const QString &path) const;
    /// Takes the layout of the file; false (columns unchanged) when it is missing.
    bool loadLayout(const QString &path);

Q_SIGNALS:
    void recordActivated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyWidths();
    void onSectionResized(int section, int oldSize, int newSize);
    void onCurrentRowChanged(const QModelIndex &current);
    void followCursor();
    void appendRow();
    void reopenRefusedCell(const QModelIndex &index, const QString &typed,
                           const QString &message);
    /// Reads the rows before the first one shown of a list opened at its end,
    /// keeping the same rows in view.
    void fetchEarlierRows();

    data::DatasetModel *m_model;
    DbGridDelegate *m_delegate = nullptr;
    bool m_appendsRows = false;
    bool m_appendedUntouched = false;
    bool m_refused = false;
    bool m_committing = false;
    QPointer<data::DataSource> m_source;
    QHash<QString, int> m_widths; // widths the person gave, by field
    bool m_applying = false;
    bool m_syncing = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
