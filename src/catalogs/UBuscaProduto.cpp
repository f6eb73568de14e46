/*
 * Lets the user search for a product and hands the chosen row back as a plain copy. The search
 * fills a dataset owned by the auxiliary module, which the grid shows through its data source and
 * the confirm step reads at its current row. Confirming copies that row first and then accepts,
 * because every accept or reject passes through done(), which closes the dataset. Callers normally
 * go through the static function, which presets the text, runs the dialog and returns the copy.
 */
#include "catalogs/UBuscaProduto.h"

#include "catalogs/FormHeading.h"
#include "catalogs/PickerButtons.h"
#include "catalogs/ProductSearchRun.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/OneLineBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFBuscaProduto::TFBuscaProduto(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_aux(aux)
    , m_search(new QLineEdit(this))
    , m_grid(new ui::DbGrid(this))
    , m_confirmar(new QPushButton(QStringLiteral("Confirmar  Enter"), this))
    , m_cancelar(new QPushButton(QStringLiteral("Cancelar  Esc"), this))
{
    setWindowTitle(QStringLiteral("Busca de Produto"));
    setSizeable(true);
    resize(760, 460);

    m_search->setObjectName(QStringLiteral("EdPesquisa"));
    m_search->setPlaceholderText(
        QStringLiteral("Digite o Codigo, Ref. Descrição ou Cód. de Barras"));
    // Enter in this box has to reach returnPressed, connected below, which starts the search.
    m_search->setProperty(ui::FormKeys::kTakesEnter, true);
    ui::keepOnOneLine(m_search);
    m_grid->setObjectName(QStringLiteral("GridProdutos"));
    m_grid->setDataSource(aux.DsPesquisaProdutos);
    m_grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 70},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300},
                        {QStringLiteral("PRECOVENDA"), QStringLiteral("Valor"), 90},
                        {QStringLiteral("UNIDADE"), QStringLiteral("U.M."), 100},
                        {QStringLiteral("REFERENCIA"), QStringLiteral("Ref."), 70},
                        {QStringLiteral("CODBARRAS"), QStringLiteral("Cód. Barras"), 120}});
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(QStringLiteral("Selecione o Produto"), this));
    layout->addWidget(m_search);
    layout->addWidget(m_grid, 1);
    layout->addLayout(catalogs::pickerButtons(m_confirmar, m_cancelar));

    bindKey(m_cancelar, Qt::Key_Escape);
    bindKey(Qt::Key_F3, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    connect(m_search, &QLineEdit::returnPressed, this, &TFBuscaProduto::Pesquisar);
    // Activating a row and pressing the button share one slot, so both go through the same check
    // for a current row.
    connect(m_grid, &ui::DbGrid::recordActivated, this, &TFBuscaProduto::BtnConfirmarClick);
    connect(m_confirmar, &QPushButton::clicked, this, &TFBuscaProduto::BtnConfirmarClick);
    connect(m_cancelar, &QPushButton::clicked, this, &TFBuscaProduto::reject);
}

void TFBuscaProduto::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // The text may have been set before the dialog is shown. In that case the search runs at once;
    // an empty box only gets the focus.
    if (m_search->text().isEmpty()) {
        m_search->setFocus();
    } else {
        Pesquisar();
    }
}

void TFBuscaProduto::Pesquisar()
{
    bool found = false;
    // The message appears only if the guarded call succeeded and found nothing. After a failed
    // call found is still false, so the focus returns to the box without a second message.
    if (ui::guarded([&] { found = productsearch::run(m_dm, m_aux, m_search->text()).found; })
        && !found)
        productsearch::notifyNotFound();
    if (found) {
        m_grid->setFocus();
    } else {
        m_search->setFocus();
        // Selecting the text lets the next typed code replace the one that gave no result.
        m_search->selectAll();
    }
}

void TFBuscaProduto::BtnConfirmarClick()
{
    data::Dataset &results = *m_aux.QPesquisaProdutos;
    // With a closed dataset or no current row there is nothing to take, so the dialog stays open.
    if (!results.isOpen() || results.recNo() == 0)
        return;
    // The values are copied before accept(), since done() closes the dataset they come from.
    m_escolha = Escolha{results[QStringLiteral("CODPRODUTO")].asInteger(),
                        results[QStringLiteral("CODUNIDADE")].value(),
                        results[QStringLiteral("DESCRICAO")].asString(),
                        results[QStringLiteral("UNIDADE")].asString(),
                        results[QStringLiteral("PRECOVENDA")].asDouble(),
                        results[QStringLiteral("COMISSAO")].value()};
    accept();
}

bool TFBuscaProduto::formKeyPress(QKeyEvent *event)
{
    // Up and Down from the box walk the list so the box keeps the focus.
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Other keys, keys with modifiers and keys pressed outside the box return false and keep their
    // usual handling.
    if (!upOrDown || event->modifiers() != Qt::NoModifier
        || QApplication::focusWidget() != m_search)
        return false;
    data::Dataset &results = *m_aux.QPesquisaProdutos;
    if (results.isOpen())
        ui::guarded([&] { event->key() == Qt::Key_Up ? results.prior() : results.next(); });
    // The key counts as handled even when no result is open.
    return true;
}

void TFBuscaProduto::done(int result)
{
    // A choice survives only an accepted dialog, so escolha() is empty after a cancel.
    if (result != QDialog::Accepted)
        m_escolha.reset();
    ui::guarded([this] { m_aux.QPesquisaProdutos->close(); });
    ui::FormBase::done(result);
}

std::optional<TFBuscaProduto::Escolha> TFBuscaProduto::escolher(TDmAssistencia &dm,
                                                                TDmAuxiliar &aux,
                                                                const QString &texto,
                                                                QWidget *parent)
{
    TFBuscaProduto form(dm, aux, parent);
    // The text must be set before exec(), because showEvent() looks at it to decide whether to
    // search.
    form.searchBox()->setText(texto);
    form.exec();
    return form.escolha();
}
