#include "platform/ui/DbGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGridDelegate.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLayout.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace ui {

DbGrid::DbGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new data::DatasetModel(nullptr, this))
{
    m_model->setAlternateRowColour(alternateRowColour());
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        followCursor();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DbGrid::onSectionResized);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->minimum())
            fetchEarlierRows();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DbGrid::onCurrentRowChanged);
}

void DbGrid::setDataSource(data::DataSource *source)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    m_model->setDataset(source ? source->dataset() : nullptr);
    if (!source)
        return;
    m_connections << connect(source, &data::DataSource::datasetChanged, this, [this] {
        m_model->setDataset(m_source->dataset());
    }) << connect(source, &data::DataSource::recordChanged, this, &DbGrid::followCursor);
    applyWidths();
    followCursor();
}

void DbGrid::setEditable(bool editable)
{
    m_model->setEditable(editable);
    if (editable && !m_delegate) {
        m_delegate = new DbGridDelegate(*m_model, this);
        setItemDelegate(m_delegate);
        connect(m_delegate, &DbGridDelegate::cellRefused, this, &DbGrid::reopenRefusedCell);
        connect(m_delegate, &DbGridDelegate::cellWritten, this,
                [this] { m_appendedUntouched = false; });
    }
    setEditTriggers(editable ? QAbstractItemView::AnyKeyPressed
                                   | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::DoubleClicked
                                   | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
}

bool DbGrid::isEditable() const
{
    return m_model->isEditable();
}

void DbGrid::editCurrentCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEditable))
        return;
    edit(index);
    if (auto *combo = qobject_cast<QComboBox *>(m_delegate ? m_delegate->openEditor() : nullptr))
        combo->showPopup();
}

bool DbGrid::commit()
{
    QWidget *editor = m_delegate ? m_delegate->openEditor() : nullptr;
    if (state() != EditingState || !editor)
        return true;
    m_refused = false;
    m_committing = true;
    Q_EMIT m_delegate->commitData(editor);
    m_committing = false;
    if (m_refused)
        return false;
    Q_EMIT m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DbGrid::appendRow()
{
    data::Dataset *dataset = m_source ? m_source->dataset() : nullptr;
    if (!dataset || !dataset->isOpen() || dataset->isReadOnly())
        return;
    const int column = qMax(0, currentIndex().column());
    if (guarded([dataset] { dataset->append(); })) {
        m_appendedUntouched = true;
        setCurrentIndex(m_model->index(dataset->recNo() - 1, column));
    }
}

void DbGrid::reopenRefusedCell(const QModelIndex &index, const QString &typed,
                               const QString &message)
{
    m_refused = true;
    if (m_committing) {
        // An action waits on this cell: say why now; the editor stays open.
        dialogs().error(message);
        return;
    }
    // The view closes the editor after this returns, perhaps because the window
    // is closing: tell and reopen afterwards, and only on a window still shown.
    const QPersistentModelIndex cell(index);
    QTimer::singleShot(0, this, [this, cell, typed, message] {
        if (!isVisible())
            return;
        dialogs().error(message);
        if (!cell.isValid() || state() == EditingState)
            return;
        setCurrentIndex(cell);
        m_delegate->reopenWith(cell, typed);
        edit(cell);
    });
}

QVector<data::GridColumn> DbGrid::columns() const
{
    QVector<data::GridColumn> shown = m_model->columns();
    for (int i = 0; i < shown.size(); ++i) {
        if (i < horizontalHeader()->count() && columnWidth(i) > 0)
            shown[i].width = columnWidth(i);
    }
    return shown;
}

void DbGrid::setColumns(const QVector<data::GridColumn> &columns)
{
    m_widths.clear();
    m_model->setColumns(columns);
    applyWidths();
}

void DbGrid::resetColumns()
{
    m_widths.clear();
    m_model->resetColumns();
    applyWidths();
}

void DbGrid::saveLayout(const QString &path) const
{
    writeGridLayout(path, columns());
}

bool DbGrid::loadLayout(const QString &path)
{
    const auto layout = readGridLayout(path);
    if (!layout)
        return false;
    setColumns(*layout);
    return true;
}

void DbGrid::applyWidths()
{
    m_applying = true;
    const QVector<data::GridColumn> &shown = m_model->columns();
    for (int i = 0; i < shown.size() && i < horizontalHeader()->count(); ++i)
        setColumnWidth(i, m_widths.value(shown.at(i).fieldName, shown.at(i).width));
    m_applying = false;
}

void DbGrid::onSectionResized(int section, int, int newSize)
{
    const QVector<data::GridColumn> &shown = m_model->columns();
    if (m_applying || section >= shown.size() || newSize <= 0)
        return;
    m_widths.insert(shown.at(section).fieldName, newSize);
}

void DbGrid::onCurrentRowChanged(const QModelIndex &current)
{
    if (m_syncing || !current.isValid() || !m_source || !m_source->dataset())
        return;
    data::Dataset *dataset = m_source->dataset();
    if (!dataset->isOpen() || dataset->recNo() == current.row() + 1)
        return;
    if (m_appendedUntouched && dataset->state() == data::DatasetState::Insert) {
        // A row appended and left without a value is dropped, not posted.
        m_appendedUntouched = false;
        const int row = current.row() + 1;
        if (guarded([dataset, row] {
                dataset->cancel();
                dataset->setRecNo(row);
            }))
            return;
        followCursor();
        return;
    }
    m_appendedUntouched = false;
    // A row that cannot be posted, or a detail that cannot follow, refuses the
    // move; the grid then shows where the cursor really is.
    if (!guarded([dataset, &current] { dataset->setRecNo(current.row() + 1); }))
        followCursor();
}

void DbGrid::followCursor()
{
    data::Dataset *dataset = m_source ? m_source->dataset() : nullptr;
    if (!dataset || !dataset->isOpen() || dataset->recNo() < 1)
        return;
    const int row = dataset->recNo() - 1;
    while (row >= m_model->rowCount() && m_model->canFetchMore({}))
        m_model->fetchMore({});
    if (row >= m_model->rowCount())
        return;
    m_syncing = true;
    const int column = qMax(0, currentIndex().column());
    const QModelIndex index = m_model->index(row, column);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    scrollTo(index);
    m_syncing = false;
}

void DbGrid::fetchEarlierRows()
{
    data::Dataset *dataset = m_source ? m_source->dataset() : nullptr;
    if (!dataset || !dataset->hasEarlierRows())
        return;
    const int topRow = qMax(0, rowAt(0));
    int added = 0;
    const int batch = m_model->batchSize();
    guarded([dataset, batch, &added] { added = dataset->fetchEarlier(batch); });
    if (added == 0)
        return;
    // The scroll range follows the new rows only at the next layout: now.
    updateGeometries();
    scrollTo(m_model->index(topRow + added, qMax(0, currentIndex().column())),
             QAbstractItemView::PositionAtTop);
}

void DbGrid::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_appendsRows && plain && state() != EditingState
        && (event->key() == Qt::Key_Insert
            || (event->key() == Qt::Key_Down && currentIndex().row() == m_model->rowCount() - 1
                && !m_model->canFetchMore({})))) {
        appendRow();
        event->accept();
        return;
    }
    const bool upwards = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp
                         || event->key() == Qt::Key_Home;
    if (upwards && currentIndex().row() <= 0)
        fetchEarlierRows();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (currentIndex().isValid())
            Q_EMIT recordActivated();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DbGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // In an editable cell the double click opens the editor instead.
    if (index.isValid() && !(m_model->flags(index) & Qt::ItemIsEditable))
        Q_EMIT recordActivated();
}

} // namespace ui
