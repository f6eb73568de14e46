/*
 * Lets the user find a customer and leaves the choice as the current row of the shared
 * QLocClientes dataset. Pesquisar fills that dataset from the typed text, the grid shows it and
 * moves its current row, and confirming only closes the dialog with a result code. The caller
 * therefore reads the customer from the dataset after the dialog closes, and must compare the
 * result with Confirmado first.
 */
#include "orders/ULocClientes.h"

#include "orders/CustomerRegister.h"
#include "orders/IconCellDelegate.h"
#include "orders/LineIcons.h"

#include "catalogs/FormHeading.h"
#include "catalogs/PickerButtons.h"

#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/OneLineBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Position of NOME in the setColumns list below, counted from 0. The stretching and the notes icon
// both rely on it, so it must follow any change in the order of the columns.
constexpr int kNameColumn = 1;

} // namespace

TFLocClientes::TFLocClientes(TDmAuxiliar &aux, QWidget *parent)
    : ui::FormBase(parent)
    , m_aux(aux)
    , m_search(new QLineEdit(this))
    , m_grid(new ui::DbGrid(this))
    , m_cadastro(new QPushButton(QStringLiteral("Cadastro F2"), this))
{
    setObjectName(QStringLiteral("FLocClientes"));
    setWindowTitle(QStringLiteral("Clientes"));
    setSizeable(true);
    resize(640, 460);

    m_search->setObjectName(QStringLiteral("EdPesquisa"));
    m_search->setPlaceholderText(QStringLiteral("Cód. Nome, CPF ou CNPJ"));
    m_search->setProperty(ui::FormKeys::kTakesEnter, true);
    ui::keepOnOneLine(m_search);
    auto focusSearch = new QPushButton(QStringLiteral("<= F3"), this);
    focusSearch->setObjectName(QStringLiteral("BtnPesquisa"));
    focusSearch->setFocusPolicy(Qt::NoFocus);
    bindKey(focusSearch, Qt::Key_F3);
    auto searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(focusSearch);

    m_grid->setObjectName(QStringLiteral("GridClientes"));
    m_grid->setDataSource(aux.DsLocClientes);
    m_grid->setColumns({{QStringLiteral("CODCLIENTE"), QStringLiteral("Código"), 100},
                        {QStringLiteral("NOME"), QStringLiteral("Nome"), 480}});
    m_grid->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    // The delegate asks hasNotes about the row it is given, so the icon depends on the data of
    // that row and not on which customer is current.
    auto notes = new orders::IconCellDelegate(
        [this](int row) { return hasNotes(row) ? orders::customerNotesIcon() : QIcon(); },
        orders::IconCellDelegate::Place::FromRightEdge, m_grid);
    notes->setOffsets(25, 1);
    m_grid->setItemDelegateForColumn(kNameColumn, notes);

    m_cadastro->setObjectName(QStringLiteral("BtnCadastro"));
    m_cadastro->setFocusPolicy(Qt::NoFocus);
    bindKey(m_cadastro, Qt::Key_F2);
    auto confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    auto cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    QHBoxLayout *buttons = catalogs::pickerButtons(confirmar, cancelar);
    buttons->insertWidget(0, m_cadastro);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(QStringLiteral("Pesquisa de Clientes"), this));
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_search, &QLineEdit::returnPressed, this, &TFLocClientes::Pesquisar);
    connect(focusSearch, &QPushButton::clicked, this, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    connect(m_grid, &ui::DbGrid::recordActivated, this, &TFLocClientes::BtnConfirmarClick);
    connect(confirmar, &QPushButton::clicked, this, &TFLocClientes::BtnConfirmarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFLocClientes::reject);
    connect(m_cadastro, &QPushButton::clicked, this, &TFLocClientes::BtnCadastroClick);
}

void TFLocClientes::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // Each showing starts with an empty search box; the dataset is not touched here.
    m_search->clear();
    m_search->setFocus();
}

void TFLocClientes::Pesquisar()
{
    // Stays false when the search fails, so an error and an empty result end alike: the focus is
    // not moved and the text is selected, ready to be typed over.
    bool found = false;
    ui::guarded([&] { found = m_aux.PesquisaClientes(m_search->text()); });
    if (found)
        m_grid->setFocus();
    else
        m_search->selectAll();
}

void TFLocClientes::BtnConfirmarClick()
{
    data::Dataset &customers = *m_aux.QLocClientes;
    // With no current row there is nothing to hand over, so confirming does nothing and the dialog
    // stays open.
    if (!customers.isOpen() || customers.recNo() == 0)
        return;
    done(Confirmado);
}

void TFLocClientes::BtnCadastroClick()
{
    orders::openCustomerRegister();
}

// QDialog sends Esc here. The override turns the usual result 0 into Cancelado, which is 2, so
// callers see the same value from Esc and from the Cancelar button.
void TFLocClientes::reject()
{
    done(Cancelado);
}

// The row is read by its index, as the grid paints rows other than the current one. A result
// without an OBS field counts as having no notes, and so does a value of blanks and line breaks
// alone.
bool TFLocClientes::hasNotes(int row) const
{
    const data::Dataset &customers = *m_aux.QLocClientes;
    const data::Field *notes = customers.findField(QStringLiteral("OBS"));
    if (!notes)
        return false;
    const QVariant value = customers.rowValue(row, notes->index());
    return !value.isNull() && !value.toByteArray().trimmed().isEmpty();
}
