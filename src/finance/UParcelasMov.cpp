/*
 * Shows a closing's installments in an editable grid and turns three buttons and their keys into
 * changing a row, deleting the whole list and leaving. The handlers share one dataset, QParcelas,
 * and its edit state decides what leaving does: SairClick() gives up a row in edit and stays, or
 * else closes through accept(), while done() posts a row still in edit before the window goes.
 * Dataset calls that may be refused by the database run inside ui::guarded, whose false result
 * stops the step that depends on them.
 */
#include "finance/UParcelasMov.h"

#include "finance/FinanceIcons.h"

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TFParcelasMov::TFParcelasMov(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FParcelasMov"));
    setWindowTitle(QStringLiteral("Parcelas"));
    setSizeable(true);

    Grid = new ui::DbGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setDataSource(dm.DsParcelas);
    Grid->setColumns({{QStringLiteral("NRPARCELA"), QStringLiteral("Parcela"), 60},
                      {QStringLiteral("VALORPARCELA"), QStringLiteral("Valor"), 100},
                      {QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento"), 100},
                      {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 110},
                      {QStringLiteral("OBSPARCELA"), QStringLiteral("Obs"), 220}});
    Grid->setEditable(true);

    BtnAlterar = finance::commandButton(finance::FinanceIcon::Edit,
                                        QStringLiteral("Alterar Parcela"),
                                        QStringLiteral("BtnAlterar"), this);
    BtnExcluir = finance::commandButton(finance::FinanceIcon::Delete,
                                        QStringLiteral("Excluir Parcelas"),
                                        QStringLiteral("BtnExcluir"), this);
    BtnSair = finance::commandButton(finance::FinanceIcon::Exit, QStringLiteral("Sair"),
                                     QStringLiteral("BtnSair"), this);
    // The buttons take no focus, so a click leaves the grid and any open cell editor as they are.
    // SairClick() therefore still finds the row in edit and can cancel it.
    for (QToolButton *button : {BtnAlterar, BtnExcluir, BtnSair})
        button->setFocusPolicy(Qt::NoFocus);

    auto *commands = new QHBoxLayout;
    commands->addWidget(BtnAlterar);
    commands->addWidget(BtnExcluir);
    commands->addStretch();
    commands->addWidget(BtnSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Grid);
    layout->addLayout(commands);
    resize(640, 320);

    bindKey(BtnAlterar, Qt::Key_F4);
    bindKey(Qt::CTRL | Qt::Key_A, [this] { AlterarParcelaClick(); });
    bindKey(BtnExcluir, Qt::CTRL | Qt::Key_Delete);
    BtnSair->setText(QStringLiteral("Sair  Esc"));
    connect(BtnAlterar, &QToolButton::clicked, this, &TFParcelasMov::AlterarParcelaClick);
    connect(BtnExcluir, &QToolButton::clicked, this, &TFParcelasMov::ExcluirParcelasClick);
    connect(BtnSair, &QToolButton::clicked, this, &TFParcelasMov::SairClick);
}

void TFParcelasMov::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // The focus goes to the grid on each showing, so the arrow keys work on the rows at once.
    Grid->setFocus();
}

void TFParcelasMov::AlterarParcelaClick()
{
    data::Dataset &parcelas = *m_dm.QParcelas;
    if (!parcelas.isOpen() || parcelas.isEmpty())
        return;
    // The focus moves only when the row really went into edit; after a refusal it stays where it
    // was.
    if (ui::guarded([&parcelas] { parcelas.edit(); }))
        Grid->setFocus();
}

void TFParcelasMov::ExcluirParcelasClick()
{
    data::Dataset &parcelas = *m_dm.QParcelas;
    if (!parcelas.isOpen())
        return;
    ui::guarded([this, &parcelas] {
        runClosingStep(m_dm, [&parcelas] {
            // The row being changed gives up its typed values first, so that moving to the first
            // row does not have to post them.
            parcelas.cancel();
            // The loop ends when the dataset is empty, so it relies on remove() either taking the
            // row out or throwing. An exception leaves the loop and passes through
            // runClosingStep() to ui::guarded.
            while (!parcelas.isEmpty()) {
                parcelas.first();
                parcelas.remove();
            }
        });
    });
}

void TFParcelasMov::SairClick()
{
    data::Dataset &parcelas = *m_dm.QParcelas;
    // Leaving takes two steps while a row is in edit: the first call restores the row and keeps
    // the window, the second finds no edit and closes.
    if (parcelas.isEditing()) {
        parcelas.cancel();
        Grid->setFocus();
        return;
    }
    accept();
}

void TFParcelasMov::escapePressed()
{
    SairClick();
}

void TFParcelasMov::done(int result)
{
    // Closing the window otherwise than by Esc keeps the row being changed,
    // as leaving it in the grid does; a refused row keeps the list open.
    data::Dataset &parcelas = *m_dm.QParcelas;
    // Text still held by the focused control has to reach the dataset before its edit state is
    // tested, or the post below could miss the last cell typed.
    if (!ui::commitFocusedControl(this))
        return;
    if (parcelas.isEditing() && !ui::guarded([&parcelas] { parcelas.post(); }))
        return;
    ui::FormBase::done(result);
}
