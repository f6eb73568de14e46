/*
 * Takes the payment of a closing: the boxes write to datasets, and BillingPayment applies the
 * discount, books the cash, makes the installments and saves. Typed values are settled at two
 * moments: when the focus leaves the discount or cash panel, through onFocusChanged, and before a
 * command, through takeTyped. Both use settleDiscount and settleCash, which return false to stop
 * whatever was to follow. A discount type picked in the combo is also settled on its own, a moment
 * later. The installment and cheque dialogs work on the same data module, so the totals are read
 * again once they close.
 */
#include "finance/UFinalizaOs.h"

#include "finance/FinanceIcons.h"
#include "finance/UChequeMov.h"
#include "finance/UParcelasMov.h"

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a read-only figure bound to one field, so it follows its dataset with no code here to
// refresh it. The parent owns the label.
ui::DbLabel *totalLabel(data::DataSource *source, const QString &field, const QString &name,
                        QWidget *parent)
{
    auto *label = new ui::DbLabel(parent);
    label->setObjectName(name);
    label->bind(source, field);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    label->setFrameShape(QFrame::StyledPanel);
    label->setStyleSheet(QStringLiteral("QLabel { background: #EDF4FC; padding: 2px 6px; }"));
    // The font is copied, changed and set back, since a widget's own font cannot be altered in
    // place.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Tells whether a widget is the panel or lies anywhere within it. Null on either side gives false,
// which covers the first focus change, when no earlier widget is known.
bool inside(QWidget *widget, QWidget *panel)
{
    return widget && panel && (widget == panel || panel->isAncestorOf(widget));
}

} // namespace

TFFinalizaOs::TFFinalizaOs(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_payment(dm)
{
    setObjectName(QStringLiteral("FFinalizaOs"));
    setWindowTitle(QStringLiteral("Faturamento"));

    BtnGravar = finance::commandButton(finance::FinanceIcon::Save, QStringLiteral("Gravar"),
                                       QStringLiteral("BtnGravar"), this);
    BtnCancelar = finance::commandButton(finance::FinanceIcon::Cancel,
                                         QStringLiteral("Cancelar"),
                                         QStringLiteral("BtnCancelar"), this);
    BtnParcelas = finance::commandButton(finance::FinanceIcon::Installments,
                                         QStringLiteral("Parcelas"),
                                         QStringLiteral("BtnParcelas"), this);
    BtnCheques = finance::commandButton(finance::FinanceIcon::Cheques,
                                        QStringLiteral("Cheques"),
                                        QStringLiteral("BtnCheques"), this);
    BtnCheques->setToolTip(QStringLiteral("Cheques recebidos (F11)"));
    // The buttons stay out of the tab chain, and a click leaves the focus in the box being typed
    // in.
    for (QToolButton *button : {BtnGravar, BtnCancelar, BtnParcelas, BtnCheques})
        button->setFocusPolicy(Qt::NoFocus);

    auto *commands = new QHBoxLayout;
    commands->addWidget(BtnParcelas);
    commands->addWidget(BtnCheques);
    commands->addStretch();
    commands->addWidget(BtnGravar);
    commands->addWidget(BtnCancelar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildDiscount());
    layout->addWidget(buildPayment());
    layout->addWidget(buildTotals());
    layout->addLayout(commands);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The builders above must have run, as they create these boxes. EdDescontoEnter relies on this
    // order: the box after the discount has to lie outside the discount panel.
    setTabOrder(CbTipoDesconto, EdDesconto);
    setTabOrder(EdDesconto, CbFormaPgto);
    setTabOrder(CbFormaPgto, EdDinheiro);
    setTabOrder(EdDinheiro, CbFilial);

    bindKey(BtnGravar, Qt::Key_F6);
    bindKey(BtnCancelar, Qt::Key_F7);
    bindKey(BtnParcelas, Qt::Key_F8);
    bindKey(BtnCheques, Qt::Key_F11);
    connect(BtnGravar, &QToolButton::clicked, this, &TFFinalizaOs::BtnGravarClick);
    connect(BtnCancelar, &QToolButton::clicked, this, &TFFinalizaOs::BtnCancelarClick);
    connect(BtnParcelas, &QToolButton::clicked, this, &TFFinalizaOs::GeraParcelas);
    connect(BtnCheques, &QToolButton::clicked, this, &TFFinalizaOs::BtnChequesClick);
    // The signal reports focus changes of the whole application, so onFocusChanged has to filter
    // them. Giving this window as context ends the connection when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { onFocusChanged(now); });
    // A new type counts at once when it can; a refusal waits for the panel to be left.
    connect(m_dm.DsDadosMov, &data::DataSource::fieldChanged, this, [this](data::Field *field) {
        // Other fields of the row are ignored, and so is a second change of type while one is
        // still waiting to be settled.
        if (!field || field->fieldName() != QLatin1String("TIPODESCONTO") || m_typeChanged)
            return;
        m_typeChanged = true;
        // Applying the discount touches the datasets, so it waits until the event loop runs again
        // and this change notice has been fully handled.
        QTimer::singleShot(0, this, [this] {
            // If the focus left the panel in the meantime, settleDiscount has already run and
            // cleared the flag, and the discount is not applied twice.
            if (m_typeChanged && isVisible())
                settleDiscount(true);
        });
    });
}

QWidget *TFFinalizaOs::buildDiscount()
{
    // Each discount box must be a child of this panel: onFocusChanged tells entering from leaving
    // by ancestry alone.
    m_discountPanel = new QGroupBox(QStringLiteral("Desconto"), this);
    m_discountPanel->setObjectName(QStringLiteral("PnDesconto"));
    CbTipoDesconto = new ui::DbComboBox({QStringLiteral("$"), QStringLiteral("%")},
                                        m_discountPanel);
    CbTipoDesconto->setObjectName(QStringLiteral("CbTipoDesconto"));
    CbTipoDesconto->bind(m_dm.DsDadosMov, QStringLiteral("TIPODESCONTO"));
    EdDesconto = new ui::AmountEdit(m_discountPanel);
    EdDesconto->setObjectName(QStringLiteral("EdDesconto"));
    EdDesconto->bind(m_dm.DsDadosMov, QStringLiteral("DESCONTO"));
    EdDesconto->setProperty(ui::FormKeys::kTakesEnter, true);
    connect(EdDesconto, &QLineEdit::returnPressed, this, &TFFinalizaOs::EdDescontoEnter);

    auto *row = new QHBoxLayout(m_discountPanel);
    row->addWidget(new QLabel(QStringLiteral("Tipo"), m_discountPanel));
    row->addWidget(CbTipoDesconto);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Valor"), m_discountPanel));
    row->addWidget(EdDesconto);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Total"), m_discountPanel));
    row->addWidget(totalLabel(m_dm.DstotalMov, QStringLiteral("TOTALGERAL"),
                              QStringLiteral("LbTotal"), m_discountPanel));
    return m_discountPanel;
}

QWidget *TFFinalizaOs::buildPayment()
{
    auto *panel = new QWidget(this);
    CbFormaPgto = new ui::DbLookupCombo(panel);
    CbFormaPgto->setObjectName(QStringLiteral("CbFormaPgto"));
    CbFormaPgto->setList(m_dm.QPlanosPgto, QStringLiteral("CODPLANOPGTO"),
                         QStringLiteral("DESCRICAO"));
    CbFormaPgto->bind(m_dm.DsContasPagarReceber, QStringLiteral("CODPLANOPGTO"));
    CbFormaPgto->setMinimumWidth(240);

    // Only the cash boxes belong to this inner panel. The plan and branch combos sit outside it,
    // so moving from the cash to either of them settles the cash.
    m_cashPanel = new QGroupBox(QStringLiteral("Dinheiro"), panel);
    m_cashPanel->setObjectName(QStringLiteral("PnDinheiro"));
    // Unlike the other boxes this one is bound to no field. Its amount is filled in by
    // showSaleCash and handed to m_payment through typedCash.
    EdDinheiro = new ui::AmountEdit(m_cashPanel);
    EdDinheiro->setObjectName(QStringLiteral("EdDinheiro"));
    EdDinheiro->setProperty(ui::FormKeys::kTakesEnter, true);
    connect(EdDinheiro, &QLineEdit::returnPressed, this, &TFFinalizaOs::EdDinheiroEnter);
    LbTroco = totalLabel(m_dm.DsDadosMov, QStringLiteral("TROCO"), QStringLiteral("LbTroco"),
                         m_cashPanel);
    auto *cash = new QHBoxLayout(m_cashPanel);
    cash->addWidget(EdDinheiro);
    cash->addSpacing(12);
    cash->addWidget(new QLabel(QStringLiteral("Troco"), m_cashPanel));
    cash->addWidget(LbTroco);

    CbFilial = new ui::DbLookupCombo(panel);
    CbFilial->setObjectName(QStringLiteral("CbFilial"));
    CbFilial->setList(m_dm.QFiliais, QStringLiteral("CODFILIAL"), QStringLiteral("NOME"));
    CbFilial->bind(m_dm.DsMovProd, QStringLiteral("CODFILIAL"));

    auto *form = new QFormLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Forma de Pgto"), CbFormaPgto);
    form->addRow(m_cashPanel);
    form->addRow(QStringLiteral("Filial"), CbFilial);
    return panel;
}

QWidget *TFFinalizaOs::buildTotals()
{
    auto *panel = new QGroupBox(this);
    auto *form = new QFormLayout(panel);
    form->setLabelAlignment(Qt::AlignRight);
    // This total and the one in the discount panel share a field name but come from different
    // datasets, so the sources must not be swapped.
    form->addRow(QStringLiteral("Total O.S."),
                 totalLabel(m_dm.DsTotalOs, QStringLiteral("TOTALGERAL"),
                            QStringLiteral("LbTotalOs"), panel));
    // This figure and the next change in the cheque and installment dialogs, which is why both
    // commands read the totals again afterwards.
    form->addRow(QStringLiteral("Total de Cheques"),
                 totalLabel(m_dm.DstotalMov, QStringLiteral("CHEQUE"),
                            QStringLiteral("LbTotalCheques"), panel));
    form->addRow(QStringLiteral("Total a Prazo"),
                 totalLabel(m_dm.DstotalMov, QStringLiteral("PARCELAS"),
                            QStringLiteral("LbTotalPrazo"), panel));
    form->addRow(QStringLiteral("Total Pago"),
                 totalLabel(m_dm.DstotalMov, QStringLiteral("SOMAPAGAMENTOS"),
                            QStringLiteral("LbTotalPago"), panel));
    return panel;
}

void TFFinalizaOs::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    showSaleCash();
    // The focus arriving in the discount panel also makes onFocusChanged put that row into edit.
    CbTipoDesconto->setFocus();
}

void TFFinalizaOs::showSaleCash()
{
    // Billed before, the sale keeps its cash unless the clerk types another.
    money::Currency cash;
    ui::guarded([&] { cash = m_payment.dinheiroDaVenda(); });
    // The variable keeps its default when the lookup fails, so a failure and a sale without cash
    // both leave the box empty.
    if (cash > money::Currency())
        EdDinheiro->setValue(cash.toDouble());
    else
        EdDinheiro->clear();
}

// Settles the panel being left and then opens the one being entered. Going from the discount to
// the cash box runs settleDiscount first and EditaDinheiro after it; if the discount is refused,
// the cash row is not opened.
void TFFinalizaOs::onFocusChanged(QWidget *now)
{
    // A null widget means the application lost the focus, and another window means a dialog is
    // open. Neither counts as leaving a panel, so m_lastFocus keeps the last box used here.
    if (!isVisible() || !now || now->window() != this)
        return;
    QWidget *last = m_lastFocus;
    // Updated before anything is settled, because a refused discount sets the focus back and can
    // re-enter this function. The inner call then sees a move into the discount panel and puts its
    // row into edit again.
    m_lastFocus = now;
    // Left by any way, the discount and the cash count as typed.
    if (inside(last, m_discountPanel) && !inside(now, m_discountPanel) && !settleDiscount())
        return;
    // When the cash cannot be taken, the function ends here and no other row is put into edit.
    if (inside(last, m_cashPanel) && !inside(now, m_cashPanel) && !settleCash())
        return;
    // Entering a panel puts its row into edit, as the person will type there.
    if (inside(now, m_discountPanel) && !inside(last, m_discountPanel))
        ui::guarded([this] { m_payment.EditaDesconto(); });
    else if (inside(now, m_cashPanel) && !inside(last, m_cashPanel))
        ui::guarded([this] { m_payment.EditaDinheiro(); });
}

// Returns true only when the discount was applied. There are three ways to fail: the box refuses
// its text, the call raises an error, or the call returns a refusal text. Only that last text is
// silenced by quiet.
bool TFFinalizaOs::settleDiscount(bool quiet)
{
    // Cleared first, so a settling still waiting on the timer finds nothing left to do.
    m_typeChanged = false;
    // The box is bound, so the commit puts the typed value into the row before AplicaDesconto
    // works with it.
    if (!EdDesconto->commit())
        return false;
    QString refusal;
    if (!ui::guarded([&] { refusal = m_payment.AplicaDesconto(); }))
        return false;
    if (refusal.isEmpty())
        return true;
    if (!quiet) {
        ui::dialogs().information(refusal);
        EdDesconto->setFocus(Qt::OtherFocusReason);
        // With the old value selected, the next key typed replaces it.
        EdDesconto->selectAll();
    }
    return false;
}

money::Currency TFFinalizaOs::typedCash() const
{
    return money::Currency::fromDouble(EdDinheiro->value());
}

bool TFFinalizaOs::settleCash()
{
    // Committing first makes sure typedCash reads a checked amount and not half-typed text.
    if (!EdDinheiro->commit())
        return false;
    return ui::guarded([this] { m_payment.TomaDinheiro(typedCash()); });
}

// The steps run from left to right and stop at the first failure, so the user gets one message at
// a time. The discount comes before the cash, the same order as in EdDinheiroEnter.
bool TFFinalizaOs::takeTyped()
{
    // A click on a button moves no focus: the box being typed in is judged first.
    return ui::commitFocusedControl(this) && settleDiscount() && settleCash();
}

void TFFinalizaOs::EdDescontoEnter()
{
    // Nothing is applied here: moving to the next box leaves the panel, and onFocusChanged then
    // settles the discount.
    if (EdDesconto->commit())
        focusNextChild();
}

void TFFinalizaOs::EdDinheiroEnter()
{
    // Enter in the cash box may lead straight to saving, so the discount has to be settled before
    // the cash is booked.
    if (!EdDinheiro->commit() || !settleDiscount())
        return;
    // If LancaDinheiro fails the function returns, and with Nothing as the answer the focus simply
    // stays in the box.
    BillingPayment::AfterCash next = BillingPayment::AfterCash::Nothing;
    if (!ui::guarded([&] { next = m_payment.LancaDinheiro(typedCash()); }))
        return;
    // Both follow-ups are the ordinary commands, so they run takeTyped again and show their own
    // messages.
    if (next == BillingPayment::AfterCash::Installments)
        GeraParcelas();
    else if (next == BillingPayment::AfterCash::Save)
        BtnGravarClick();
}

// Has three outcomes after the typed values are taken: a missing customer is reported, None ends
// without a word, and only Generated opens the list.
void TFFinalizaOs::GeraParcelas()
{
    if (!takeTyped())
        return;
    BillingPayment::Installments made = BillingPayment::Installments::None;
    if (!ui::guarded([&] { made = m_payment.GeraParcelas(typedCash()); }))
        return;
    if (made == BillingPayment::Installments::NoCustomer) {
        ui::dialogs().message(BillingPayment::noCustomerText());
        return;
    }
    if (made != BillingPayment::Installments::Generated)
        return;
    TFParcelasMov parcelas(m_dm, this);
    // How the list was closed does not matter, so its result is not read.
    parcelas.exec();
    // The list may have changed the values: "Total a Prazo" shows their sum.
    ui::guarded([this] { rereadMovementTotals(m_dm); });
}

// Opens the cheque list with the typed discount and cash already settled, so the list starts from
// current data.
void TFFinalizaOs::BtnChequesClick()
{
    if (!takeTyped())
        return;
    TFChequeMov cheques(m_dm, this);
    cheques.exec();
    ui::guarded([this] { rereadMovementTotals(m_dm); });
}

// The dialog ends with Accepted only when the typed values were taken and Grava neither failed nor
// returned a refusal; otherwise it stays open with the boxes as they are.
void TFFinalizaOs::BtnGravarClick()
{
    if (!takeTyped())
        return;
    QString refusal;
    if (!ui::guarded([&] { refusal = m_payment.Grava(); }))
        return;
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    ui::dialogs().information(refusal);
}

void TFFinalizaOs::BtnCancelarClick()
{
    // Skips takeTyped, so a value that would be refused cannot keep the user from leaving.
    reject();
}
