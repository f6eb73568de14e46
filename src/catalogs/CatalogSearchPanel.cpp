/*
 * Runs a search supplied by the owner and steers the focus by its result. The panel knows no table
 * or SQL: it passes the box's text to the callback, which has to re-open the dataset behind the
 * same data source. It then asks that dataset whether it holds rows.
 */
#include "catalogs/CatalogSearchPanel.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/OneLineBox.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CatalogSearchPanel::CatalogSearchPanel(data::DataSource *source, Search search,
                                       QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_searchAction(std::move(search))
    , m_search(new QLineEdit(this))
    , m_button(new QPushButton(QStringLiteral("F3"), this))
    , m_grid(new ui::DbGrid(this))
{
    auto label = new QLabel(QStringLiteral("Digite a Pesquisa"), this);
    label->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("EdPesquisa"));
    // Marks the box as handling Enter itself, so the key runs the search instead of moving to the
    // next control.
    m_search->setProperty(ui::FormKeys::kTakesEnter, true);
    ui::keepOnOneLine(m_search);
    m_search->setClearButtonEnabled(true);
    m_button->setObjectName(QStringLiteral("BtnPesquisar"));
    m_button->setToolTip(QStringLiteral("Pesquisar"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setDataSource(source);

    auto layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_search, 1, 0);
    layout->addWidget(m_button, 1, 1);
    layout->addWidget(m_grid, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);

    connect(m_search, &QLineEdit::returnPressed, this, &CatalogSearchPanel::runSearch);
    connect(m_button, &QPushButton::clicked, this, &CatalogSearchPanel::runSearch);
}

// The column must already exist in the header, so the grid's columns are set before this call.
void CatalogSearchPanel::setStretchColumn(int column)
{
    m_grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void CatalogSearchPanel::runSearch()
{
    ui::guarded([this] { m_searchAction(m_search->text()); });
    // Judged by the dataset's state, not by the result of guarded(): a failed search that left the
    // dataset closed counts as an empty list.
    if (isListEmpty()) {
        focusSearch();
    } else {
        m_grid->setFocus();
    }
}

void CatalogSearchPanel::resetSearch()
{
    m_search->clear();
    m_search->setFocus();
}

void CatalogSearchPanel::focusSearch()
{
    m_search->setFocus();
    m_search->selectAll();
}

bool CatalogSearchPanel::isListEmpty() const
{
    data::Dataset *dataset = m_source ? m_source->dataset() : nullptr;
    // The order matters: isEmpty() is asked only of a dataset that exists and is open.
    return !dataset || !dataset->isOpen() || dataset->isEmpty();
}
