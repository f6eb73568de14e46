/*
 * Works out how a sale is paid and writes the result to the datasets of m_dm, which hold the state
 * except for the employee's discount limit kept here. The discount yields TOTALFINAL, cash is
 * booked against that sum, and installments share what cash, cheques and cards leave open. The
 * checks read QtotalMov, so a changed discount or cash row is posted and the movement totals
 * reread before they are relied on. Saving compares paid with due and refuses unless they match.
 */
#include "finance/BillingPayment.h"

#include "data/OrderClosing.h"
#include "data/SaleDiscount.h"
#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"

#include <QDate>

#include <algorithm>

using data::Dataset;
using money::Currency;

namespace {

QString S(const char *name)
{
    return QString::fromLatin1(name);
}

void editOpen(Dataset *dataset)
{
    dataset->open();
    if (!dataset->isEditing())
        dataset->edit();
}

} // namespace

BillingPayment::BillingPayment(TDmAssistencia &dm)
    : m_dm(dm)
{}

double BillingPayment::orderTotal() const
{
    Dataset &totals = *m_dm.QTotalOs;
    totals.open();
    return totals.isEmpty() ? 0.0 : totals[S("TOTALGERAL")].asDouble();
}

// Unlike orderTotal(), this does not open its dataset: totals that are closed or empty count as
// zero, and otherwise the figures are those of the last reread.
Currency BillingPayment::movementTotal(const char *column) const
{
    Dataset &totals = *m_dm.QtotalMov;
    if (!totals.isOpen() || totals.isEmpty())
        return {};
    return Currency::fromDouble(totals[S(column)].asDouble());
}

Currency BillingPayment::amountDue() const
{
    return movementTotal("TOTALGERAL").roundedToCents();
}

Currency BillingPayment::otherPayments() const
{
    return movementTotal("CHEQUE") + movementTotal("CARTAO");
}

void BillingPayment::EditaDesconto()
{
    editOpen(m_dm.QDadosMov);
}

void BillingPayment::EditaDinheiro()
{
    editOpen(m_dm.QDinheiroMov);
}

// A separate flag records the read, because an empty m_limit can itself be the answer and must not
// cause another lookup.
const std::optional<DiscountLimit> &BillingPayment::discountLimit()
{
    // The employee's limit does not change while the dialog is open.
    if (!m_limitRead) {
        m_limit = discountLimitOf(m_dm.TsAssistencia(), m_dm.loggedEmployee());
        m_limitRead = true;
    }
    return m_limit;
}

// The row is put into edit even when the discount is refused, but TOTALFINAL is then left as it
// was. Posting is left to the caller, which lets TomaDinheiro() write cash and change in the same
// post.
QString BillingPayment::settleFinalTotal()
{
    Dataset &dados = *m_dm.QDadosMov;
    editOpen(&dados);
    const SaleDiscount discount{dados[S("TIPODESCONTO")].asString(),
                                dados[S("DESCONTO")].asDouble()};
    const double total = orderTotal();
    const QString refusal = discountRefusal(discount, total, discountLimit());
    if (refusal.isEmpty())
        dados[S("TOTALFINAL")].setValue(discount.finalTotal(total).toDouble());
    return refusal;
}

QString BillingPayment::AplicaDesconto()
{
    const QString refusal = settleFinalTotal();
    if (!refusal.isEmpty())
        return refusal;
    m_dm.QDadosMov->post();
    m_dm.QDadosMov->edit();
    rereadMovementTotals(m_dm);
    return {};
}

BillingPayment::Cash BillingPayment::TomaDinheiro(Currency tendered)
{
    // The amount due comes from the discount, which the sale's row writes
    // with the cash: a discount that cannot be given stops the cash too.
    const QString refusal = settleFinalTotal();
    if (!refusal.isEmpty())
        throw fb::Error(refusal);
    Dataset &dados = *m_dm.QDadosMov;
    // Read from TOTALFINAL and not through amountDue(), because the movement totals are not reread
    // until the cash is posted.
    const Currency due = Currency::fromDouble(dados[S("TOTALFINAL")].asDouble());
    // Floored at zero, since cheques and cards may exceed the amount due and std::clamp needs an
    // upper bound not below its lower one. With 100,00 due, 30,00 in cheques and 80,00 handed
    // over, 70,00 is open and booked, and 10,00 is change.
    const Currency open = std::max(due - otherPayments(), Currency());
    const Currency booked = std::clamp(tendered, Currency(), open);
    const Cash cash{tendered, booked, tendered - booked};
    EditaDinheiro();
    (*m_dm.QDinheiroMov)[S("VALOR")].setValue(cash.booked.toDouble());
    m_dm.QDinheiroMov->post();
    dados[S("DINHEIRO")].setValue(cash.tendered.toDouble());
    dados[S("TROCO")].setValue(cash.change.toDouble());
    dados.post();
    dados.edit();
    rereadMovementTotals(m_dm);
    return cash;
}

// If 100,00 was handed over for a sale of 70,00, this answers 100,00. The booked VALOR is used
// when DINHEIRO is not above zero or its row is closed or missing.
Currency BillingPayment::dinheiroDaVenda() const
{
    Dataset &dados = *m_dm.QDadosMov;
    if (dados.isOpen() && !dados.isEmpty()) {
        const Currency tendered = Currency::fromDouble(dados[S("DINHEIRO")].asDouble());
        if (tendered > Currency())
            return tendered;
    }
    Dataset &dinheiro = *m_dm.QDinheiroMov;
    if (!dinheiro.isOpen() || dinheiro.isEmpty())
        return {};
    return Currency::fromDouble(dinheiro[S("VALOR")].asDouble());
}

BillingPayment::AfterCash BillingPayment::LancaDinheiro(Currency tendered)
{
    const Cash cash = TomaDinheiro(tendered);
    if (!(cash.booked > Currency()))
        return AfterCash::Nothing;
    // With 100,00 due and 30,00 in cheques, 50,00 in cash leaves 20,00 for installments, while
    // 70,00 or more leads to the save.
    return amountDue() > cash.booked + otherPayments() ? AfterCash::Installments
                                                       : AfterCash::Save;
}

BillingPayment::Installments BillingPayment::GeraParcelas(Currency tendered)
{
    Installments result = Installments::None;
    runClosingStep(m_dm, [&] {
        m_dm.AtualizaTotaisOs();
        m_dm.AtualizaItensOs();
        m_dm.QOs->post();
        resumeClosingEdits(m_dm);
        TomaDinheiro(tendered);

        if ((*m_dm.QOs)[S("CODCLIENTE")].isNull()) {
            result = Installments::NoCustomer;
            return;
        }
        const Currency due = amountDue();
        if (due < Currency::fromUnits(Currency::kScale))
            return;
        const QVariant plan = (*m_dm.QContasPagarReceber)[S("CODPLANOPGTO")].value();
        // A plan no longer offered cannot be chosen in the list either.
        m_dm.QPlanosPgto->open();
        if (plan.isNull() || !m_dm.QPlanosPgto->locate(S("CODPLANOPGTO"), plan))
            return;
        m_dm.QDias->refresh();
        if (replaceInstallments(due))
            result = Installments::Generated;
    });
    return result;
}

bool BillingPayment::replaceInstallments(Currency due)
{
    Dataset &parcelas = *m_dm.QParcelas;
    parcelas.open();
    // The old rows go before the shares are known, so a sale already covered ends with no
    // installments.
    while (!parcelas.isEmpty()) {
        parcelas.first();
        parcelas.remove();
    }
    Dataset &dias = *m_dm.QDias;
    dias.fetchAll();
    const Currency cash = Currency::fromDouble((*m_dm.QDinheiroMov)[S("VALOR")].asDouble());
    // Cash, cheques and cards that cover the whole sale leave nothing to
    // split: no installments of nothing, and none below zero.
    const QList<Currency> shares = (due - cash - otherPayments()).splitInCents(
        std::max(dias.recordCount(), 1));
    if (shares.isEmpty())
        return false;
    const QDate today = QDate::currentDate();
    dias.first();
    int number = 0;
    // Shares and day rows advance together, and days count from today, not from the previous due
    // date: 100,00 less 40,00 in cash, over days 30 and 60, gives 30,00 on each.
    for (const Currency &share : shares) {
        parcelas.append();
        parcelas[S("NRPARCELA")].setValue(++number);
        parcelas[S("VALORPARCELA")].setValue(share.toDouble());
        // A plan without days is paid in one installment due today.
        parcelas[S("VENCIMENTO")].setValue(
            dias.isEmpty() ? today : today.addDays(dias[S("DIAS")].asInteger()));
        parcelas.post();
        if (!dias.isEmpty())
            dias.next();
    }
    return true;
}

QString BillingPayment::Grava()
{
    // Judged before anything is posted, so a refused save leaves the dialog
    // as it was, its rows still in edit.
    rereadMovementTotals(m_dm);
    const Currency due = amountDue();
    // Compared in whole centavos like the amount due: 90,00 paid against 100,00 is refused with
    // 10,00 missing.
    const Currency paid = movementTotal("SOMAPAGAMENTOS").roundedToCents();
    if (paid < due)
        return QString::fromUtf8("Faltam %1 para cobrir o total da venda (%2): lance o "
                                 "dinheiro, os cheques ou as parcelas (F8) que pagam o resto.")
            .arg((due - paid).toString(), due.toString());
    if (paid > due)
        return QString::fromUtf8("Os pagamentos (%1) passam do total da venda (%2) em %3: gere "
                                 "as parcelas de novo (F8) ou corrija os valores.")
            .arg(paid.toString(), due.toString(), (paid - due).toString());
    runClosingStep(m_dm, [this] {
        for (Dataset *dataset : {m_dm.QContasPagarReceber, m_dm.QDinheiroMov}) {
            if (dataset->isEditing())
                dataset->post();
        }
    });
    return {};
}
