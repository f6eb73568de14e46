#include "platform/ui/DbGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLayout.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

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
    if (indexAt(event->position().toPoint()).isValid())
        Q_EMIT recordActivated();
}

} // namespace ui
