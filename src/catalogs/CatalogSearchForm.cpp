/*
 * Lists one catalog in a grid and opens the edit dialog over its rows. A search travels from the
 * panel through a callback to search(), which re-opens the shared dataset, and the grid shows the
 * result through the data source. A new or changed row is put into insert or edit state here, then
 * handed to the dialog from createEditForm(), which saves or undoes it. The dataset outlives the
 * form, so closing cancels a pending edit and reloads the full list.
 */
#include "catalogs/CatalogSearchForm.h"

#include "catalogs/CatalogEditForm.h"
#include "catalogs/CatalogSearch.h"
#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/FormHeading.h"

#include "platform/data/DataSource.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// The specification is copied, while the dataset and the transaction are only referenced. m_source
// must stay declared before m_panel, whose constructor receives it.
CatalogSearchForm::CatalogSearchForm(const CatalogSpec &spec, data::Dataset &dataset,
                                     fb::Transaction &transaction, QWidget *parent)
    : ui::FormBase(parent)
    , m_spec(spec)
    , m_dataset(dataset)
    , m_transaction(transaction)
    , m_source(new data::DataSource(&dataset, this))
    , m_panel(new CatalogSearchPanel(m_source, [this](const QString &text) { search(text); },
                                     this))
    , m_novo(new QPushButton(QStringLiteral("Novo"), this))
    , m_alterar(new QPushButton(QStringLiteral("Alterar"), this))
    , m_ativar(new QPushButton(QStringLiteral("Ativar\\Inativar"), this))
    , m_sair(new QPushButton(QStringLiteral("Sair"), this))
{
    setWindowTitle(spec.title);
    setSizeable(true);
    // The fixed columns take 70 + 330 = 400 pixels, or 500 with the value column, so the window
    // starts 60 wider for it.
    resize(spec.withValue ? 560 : 500, 440);

    QVector<data::GridColumn> columns{
        {spec.keyField, QStringLiteral("Código"), 70},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 330},
    };
    if (spec.withValue)
        columns.append({QStringLiteral("VALOR"), QStringLiteral("Valor"), 100});
    m_panel->grid()->setColumns(columns);
    // Index 1 is DESCRICAO; a column placed before it would require a new index here.
    m_panel->setStretchColumn(1);

    m_novo->setObjectName(QStringLiteral("BtnNovo"));
    m_alterar->setObjectName(QStringLiteral("BtnAlterar"));
    m_ativar->setObjectName(QStringLiteral("BtnAtivar"));
    m_sair->setObjectName(QStringLiteral("BtnSair"));
    const QList<QPushButton *> buttons{m_novo, m_alterar, m_ativar, m_sair};
    // A click on a command leaves the focus in the box or the list.
    for (QPushButton *button : buttons)
        button->setFocusPolicy(Qt::NoFocus);

    auto commands = new QHBoxLayout;
    commands->addWidget(m_novo);
    commands->addWidget(m_alterar);
    commands->addWidget(m_ativar);
    commands->addStretch();
    commands->addWidget(m_sair);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(spec.title, this));
    layout->addWidget(m_panel, 1);
    layout->addLayout(commands);

    bindKey(m_novo, Qt::Key_F2);
    bindKey(m_alterar, Qt::Key_F4);
    bindKey(m_ativar, Qt::Key_F5);
    bindKey(m_sair, Qt::Key_Escape);
    bindKey(m_panel->searchButton(), Qt::Key_F3);

    connect(m_novo, &QPushButton::clicked, this, &CatalogSearchForm::BtnNovoClick);
    connect(m_alterar, &QPushButton::clicked, this, &CatalogSearchForm::BtnAlterarClick);
    connect(m_sair, &QPushButton::clicked, this, &CatalogSearchForm::reject);
    connect(m_panel->grid(), &ui::DbGrid::recordActivated, this,
            &CatalogSearchForm::BtnAlterarClick);
}

void CatalogSearchForm::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // Loading on show rather than in the constructor gives a reused form fresh rows and an empty
    // search box.
    ui::guarded([this] { search(QString()); });
    m_panel->resetSearch();
}

// Has no guard of its own: the panel, showEvent() and done() each call it inside guarded().
void CatalogSearchForm::search(const QString &text)
{
    m_transaction.ensureStarted();
    searchByDescription(m_dataset, m_spec.table, text);
}

void CatalogSearchForm::BtnNovoClick()
{
    if (!ui::guarded([this] {
            m_transaction.ensureStarted();
            m_dataset.append();
        }))
        return;
    runEditForm();
}

void CatalogSearchForm::BtnAlterarClick()
{
    if (m_panel->isListEmpty())
        return;
    // The dialog expects a row already in edit state, so it isn't opened when edit() fails.
    if (!ui::guarded([this] { m_dataset.edit(); }))
        return;
    runEditForm();
}

void CatalogSearchForm::runEditForm()
{
    // The factory's result is owned here, so each dialog is destroyed on return, even if it was
    // given a parent that lives longer.
    std::unique_ptr<CatalogEditForm> form(createEditForm());
    form->exec();
    m_panel->grid()->setFocus();
}

void CatalogSearchForm::done(int result)
{
    ui::guarded([this] {
        // A row still being edited is cancelled before the search closes and re-opens the dataset
        // under it.
        if (m_dataset.isEditing())
            m_dataset.cancel();
        search(QString());
    });
    ui::FormBase::done(result);
}
