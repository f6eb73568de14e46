#include "finance/BillingPayment.h"

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/money/Currency.h"

#include <QDate>

#include <algorithm>

using data::Dataset;
using money::Currency;

namespace {

QString S(const char *name)
{
    return QString::fromLatin1(name);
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

void BillingPayment::EditaDesconto()
{
    m_dm.QDadosMov->open();
    m_dm.QDadosMov->edit();
}

void BillingPayment::EditaDinheiro()
{
    m_dm.QDinheiroMov->open();
    m_dm.QDinheiroMov->edit();
}

void BillingPayment::AplicaDesconto()
{
    Dataset &dados = *m_dm.QDadosMov;
    if (dados.isEditing()) {
        const double total = orderTotal();
        const double desconto = dados[S("DESCONTO")].asDouble();
        const QString tipo = dados[S("TIPODESCONTO")].asString();
        if (tipo == QLatin1String("%"))
            dados[S("TOTALFINAL")].setValue(total - desconto * total / 100);
        else if (tipo == QLatin1String("$"))
            dados[S("TOTALFINAL")].setValue(total - desconto);
        dados.post();
        dados.edit();
    }
    rereadMovementTotals(m_dm);
}

void BillingPayment::postCash(double typed)
{
    EditaDinheiro();
    (*m_dm.QDinheiroMov)[S("VALOR")].setValue(std::min(typed, orderTotal()));
    m_dm.QDinheiroMov->post();
}

BillingPayment::AfterCash BillingPayment::LancaDinheiro(double typed)
{
    postCash(typed);
    const double posted = (*m_dm.QDinheiroMov)[S("VALOR")].asDouble();
    if (!(posted > 0))
        return AfterCash::Nothing;
    return orderTotal() > posted ? AfterCash::Installments : AfterCash::Save;
}

BillingPayment::Installments BillingPayment::GeraParcelas(double cash)
{
    Installments result = Installments::None;
    runClosingStep(m_dm, [&] {
        m_dm.AtualizaTotaisOs();
        m_dm.AtualizaItensOs();
        m_dm.QOs->post();
        resumeClosingEdits(m_dm);
        postCash(cash);
        rereadMovementTotals(m_dm);

        if ((*m_dm.QOs)[S("CODCLIENTE")].isNull()) {
            result = Installments::NoCustomer;
            return;
        }
        const Currency total = Currency::fromDouble(
            (*m_dm.QtotalMov)[S("TOTALGERAL")].asDouble());
        if (total < Currency::fromUnits(Currency::kScale))
            return;
        const QVariant plan = (*m_dm.QContasPagarReceber)[S("CODPLANOPGTO")].value();
        // A plan no longer offered cannot be chosen in the list either.
        m_dm.QPlanosPgto->open();
        if (plan.isNull() || !m_dm.QPlanosPgto->locate(S("CODPLANOPGTO"), plan))
            return;
        m_dm.QDias->refresh();
        if (replaceInstallments(total.toDouble()))
            result = Installments::Generated;
    });
    return result;
}

bool BillingPayment::replaceInstallments(double total)
{
    Dataset &parcelas = *m_dm.QParcelas;
    parcelas.open();
    while (!parcelas.isEmpty()) {
        parcelas.first();
        parcelas.remove();
    }
    const QDate today = QDate::currentDate();
    const auto add = [&parcelas](int number, double value, const QDate &due) {
        parcelas.append();
        parcelas[S("NRPARCELA")].setValue(number);
        parcelas[S("VALORPARCELA")].setValue(value);
        parcelas[S("VENCIMENTO")].setValue(due);
        parcelas.post();
    };
    Dataset &dias = *m_dm.QDias;
    if (dias.isEmpty()) {
        add(1, total, today);
        return true;
    }
    const double cheques = (*m_dm.QtotalMov)[S("CHEQUE")].asDouble();
    const double cash = (*m_dm.QDinheiroMov)[S("VALOR")].asDouble();
    const double rest = total - (cheques + cash);
    // Cash and cheques that cover the whole sale leave nothing to split: no
    // installments of nothing, and none below zero.
    if (!(Currency::fromDouble(rest) > Currency()))
        return false;
    const Currency value = Currency::fromDouble(rest / dias.recordCount());
    int number = 0;
    for (dias.first(); !dias.eof(); dias.next())
        add(++number, value.toDouble(), today.addDays(dias[S("DIAS")].asInteger()));
    return true;
}

void BillingPayment::Grava()
{
    runClosingStep(m_dm, [this] {
        for (Dataset *dataset : {m_dm.QContasPagarReceber, m_dm.QDinheiroMov}) {
            if (dataset->isEditing())
                dataset->post();
        }
    });
}
