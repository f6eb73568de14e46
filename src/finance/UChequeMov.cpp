/*
 * Lists the cheques and passes the entry, change and delete commands to a ChequeCommands object,
 * which reaches the user through three callbacks: a notice, a question and the single-cheque
 * dialog. Buttons, keys and an activated grid row lead to the same slots, and each slot runs its
 * command inside ui::guarded. The grid and the row colours read the same view dataset, while the
 * total comes from a separate totals dataset.
 */
#include "finance/UChequeMov.h"

#include "finance/ChequeSituation.h"
#include "finance/FinanceIcons.h"
#include "finance/UCheque.h"

#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the callbacks through which the commands talk to the user, so that they need no widget
// code of their own. The last one keeps a reference to dm and the bare parent pointer; both must
// outlive whatever holds the result. Here that is m_commands, a member of the parent window
// itself.
ChequeWindows chequeWindows(TDmAssistencia &dm, QWidget *parent)
{
    ChequeWindows windows;
    windows.warn = [](const QString &text) { ui::dialogs().information(text); };
    windows.ask = [](const QString &text) { return ui::dialogs().question(text); };
    windows.editCheque = [&dm, parent] {
        // The dialog lives on the stack for one call, so each cheque gets a fresh one, and it is
        // gone before the command carries on with the answer.
        TFCheque cheque(dm, parent);
        return cheque.exec() == QDialog::Accepted;
    };
    return windows;
}

} // namespace

// The window passes itself to chequeWindows while it is still being built. That works because the
// pointer is only stored there and is first used when a command opens the cheque dialog.
TFChequeMov::TFChequeMov(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_commands(dm, chequeWindows(dm, this))
{
    setObjectName(QStringLiteral("FChequeMov"));
    setWindowTitle(QStringLiteral("Cheques"));
    setSizeable(true);

    Grid = new ui::DbGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setDataSource(dm.DsViewCheques);
    Grid->setColumns({{QStringLiteral("BANCO"), QStringLiteral("Banco"), 60},
                      {QStringLiteral("AGENCIA"), QString::fromUtf8("Agência"), 70},
                      {QStringLiteral("CONTA"), QStringLiteral("Conta"), 80},
                      {QStringLiteral("NRCHEQUE"), QString::fromUtf8("Nº Cheque"), 80},
                      {QStringLiteral("CPFCNPJ"), QStringLiteral("CPF\\CNPJ"), 120},
                      {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                      {QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento"), 90},
                      {QStringLiteral("DATADEPOSITO"), QStringLiteral("Dt. Deposito"), 90},
                      {QStringLiteral("ALINEA"), QStringLiteral("Alinea"), 60}});
    // The model asks for a colour row by row; an invalid colour leaves the row as the list would
    // paint it.
    Grid->datasetModel()->setRowTextColour([this](int row) { return rowColour(row); });

    LbTotal = new ui::DbLabel(this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    // The sum is a field of the totals dataset, not added up from the grid's rows, so it changes
    // only when that dataset does.
    LbTotal->bind(dm.DstotalMov, QStringLiteral("CHEQUE"));
    LbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbTotal->setMinimumWidth(110);
    LbTotal->setStyleSheet(QStringLiteral("QLabel { background: #EDF4FC; padding: 2px 6px; "
                                          "font-weight: bold; }"));

    BtnEmitir = finance::commandButton(finance::FinanceIcon::NewCheque,
                                       QStringLiteral("Emitir Cheque"),
                                       QStringLiteral("BtnEmitir"), this);
    BtnAlterar = finance::commandButton(finance::FinanceIcon::Edit,
                                        QStringLiteral("Alterar Cheque"),
                                        QStringLiteral("BtnAlterar"), this);
    BtnExcluir = finance::commandButton(finance::FinanceIcon::Delete,
                                        QStringLiteral("Excluir Cheque"),
                                        QStringLiteral("BtnExcluir"), this);
    BtnSair = finance::commandButton(finance::FinanceIcon::Exit, QStringLiteral("Sair  Esc"),
                                     QStringLiteral("BtnSair"), this);
    // A click then leaves the focus in the grid, and the arrow keys go on working on the list
    // after a command.
    for (QToolButton *button : {BtnEmitir, BtnAlterar, BtnExcluir, BtnSair})
        button->setFocusPolicy(Qt::NoFocus);

    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total"), this));
    total->addWidget(LbTotal);
    auto *commands = new QHBoxLayout;
    commands->addWidget(BtnEmitir);
    commands->addWidget(BtnAlterar);
    commands->addWidget(BtnExcluir);
    commands->addStretch();
    commands->addWidget(BtnSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Grid);
    layout->addLayout(total);
    layout->addLayout(commands);
    resize(840, 340);

    bindKey(BtnEmitir, Qt::Key_F2);
    bindKey(BtnAlterar, Qt::Key_F4);
    bindKey(BtnExcluir, Qt::Key_F5);
    connect(BtnEmitir, &QToolButton::clicked, this, &TFChequeMov::EmiteCheque);
    connect(BtnAlterar, &QToolButton::clicked, this, &TFChequeMov::BtnAlterarClick);
    connect(BtnExcluir, &QToolButton::clicked, this, &TFChequeMov::BtnExcluirClick);
    connect(BtnSair, &QToolButton::clicked, this, &TFChequeMov::reject);
    // Activating a row is the same as pressing the change button.
    connect(Grid, &ui::DbGrid::recordActivated, this, &TFChequeMov::BtnAlterarClick);
}

void TFChequeMov::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    Grid->setFocus();
}

// Works out the colour of any row, not just the current one, without moving the dataset's cursor.
// A row with both a deposit date and a return reason comes out red, since the reason is tested
// first.
QColor TFChequeMov::rowColour(int row) const
{
    const data::Dataset &list = *m_dm.QViewCheques;
    // A field the dataset does not have gives an empty QVariant, which turns into an invalid date
    // or an empty text. Such a row simply counts as not deposited, not returned or without a due
    // date.
    const auto value = [&](const char *name) {
        const data::Field *field = list.findField(QString::fromLatin1(name));
        return field ? list.rowValue(row, field->index()) : QVariant();
    };
    // Today's date is read on each call, so a list left open past midnight gets the new day's
    // colours when it is next painted.
    return chequeColour(chequeSituation(value("DATADEPOSITO").toDate(),
                                        value("ALINEA").toString(),
                                        value("VENCIMENTO").toDate(), QDate::currentDate()));
}

void TFChequeMov::EmiteCheque()
{
    // An error raised by the command is dealt with by guarded and does not travel on into Qt's
    // event loop; the two slots below do the same.
    ui::guarded([this] { m_commands.EmiteCheque(); });
}

void TFChequeMov::BtnAlterarClick()
{
    ui::guarded([this] { m_commands.AlteraCheque(); });
}

void TFChequeMov::BtnExcluirClick()
{
    ui::guarded([this] { m_commands.ExcluiCheque(); });
}
