#pragma once

#include "platform/data/DatasetModel.h"

#include <QHash>
#include <QPointer>
#include <QTableView>

namespace data { class DataSource; }

namespace ui {

/// A read-only list over a dataset: rows fetched as it scrolls, alternate rows
/// on the house pale blue with black text, whole-row selection, the current
/// row and the dataset's cursor following each other; Enter or a double click
/// on a row emits recordActivated(). Column layouts go to and come from files.
class DbGrid : public QTableView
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
    /// Reads the rows before the first one shown of a list opened at its end,
    /// keeping the same rows in view.
    void fetchEarlierRows();

    data::DatasetModel *m_model;
    QPointer<data::DataSource> m_source;
    QHash<QString, int> m_widths; // widths the person gave, by field
    bool m_applying = false;
    bool m_syncing = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
