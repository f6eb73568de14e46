#include "data/OrderClosing.h"

#include "data/DeskConflicts.h"
#include "data/SaleDiscount.h"
#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/SavepointScope.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/money/Currency.h"

#include <QDate>
#include <QTime>

using data::Dataset;

namespace {

/// Thrown through the savepoint when the billing dialog is cancelled, so that
/// the closing is undone the same way as on a database error.
struct BillingCancelled
{};

QString S(const char *name)
{
    return QString::fromLatin1(name);
}

void editIfBrowsing(Dataset *dataset)
{
    if (dataset->isOpen() && !dataset->isEmpty() && !dataset->isEditing())
        dataset->edit();
}

QVariant settingsValue(const TDmAssistencia &dm, const char *column)
{
    Dataset *conf = dm.QConf;
    conf->open();
    return conf->isEmpty() ? QVariant() : (*conf)[S(column)].value();
}

} // namespace

QList<Dataset *> closingDatasets(const TDmAssistencia &dm)
{
    return {dm.QOs,         dm.QTecnicosOs,  dm.QSpitensOs,         dm.QTotalOs,
            dm.QServicosMov, dm.QMovProd,    dm.QContasPagarReceber, dm.QCliMov,
            dm.QDadosMov,    dm.QtotalMov,   dm.QPessoaMov,          dm.QParcelas,
            dm.QDinheiroMov, dm.QChContas,   dm.QViewCheques,        dm.QCheques,
            dm.QCxMov};
}

void resumeClosingEdits(TDmAssistencia &dm)
{
    for (Dataset *dataset : {dm.QOs, dm.QServicosMov, dm.QMovProd, dm.QContasPagarReceber})
        editIfBrowsing(dataset);
}

void runClosingStep(TDmAssistencia &dm, const std::function<void()> &work)
{
    try {
        data::runInSavepoint(dm.TsAssistencia(), closingDatasets(dm), work);
    } catch (...) {
        resumeClosingEdits(dm);
        throw;
    }
}

void rereadMovementTotals(TDmAssistencia &dm)
{
    dm.QtotalMov->refresh();
}

OrderClosing::OrderClosing(TDmAssistencia &dm, ClosingWindows windows,
                           std::function<void()> save)
    : m_dm(dm)
    , m_windows(std::move(windows))
    , m_save(std::move(save))
{}

QString OrderClosing::noEmployeeText()
{
    return QString::fromUtf8("Não é possível faturar sem um usuário logado com funcionário "
                             "cadastrado: a venda é lançada em nome do funcionário do usuário.");
}

OrderClosing::Result OrderClosing::Faturar()
{
    Dataset &os = *m_dm.QOs;
    if (!os.isOpen() || os.isEmpty())
        throw fb::Error(QString::fromUtf8("Não há O.S. para faturar"));
    if (!m_windows.ask(confirmationText()))
        return Result::Declined;
    if (m_dm.loggedEmployee().isNull()) {
        m_windows.tell(noEmployeeText());
        return Result::Refused;
    }
    if (closedElsewhere()) {
        m_windows.tell(orderClosedElsewhereText());
        return Result::Refused;
    }
    const QStringList inStock = partsNotWrittenOff();
    const bool writeOff = !inStock.isEmpty() && m_windows.ask(writeOffQuestion(inStock));
    // What the person typed before the closing is the order's own work: it
    // reaches the database ahead of the savepoint, so undoing the closing keeps it.
    os.post();
    try {
        // The write-off is part of the closing: undone with it when it is cancelled.
        data::runInSavepoint(m_dm.TsAssistencia(),
                             QList<Dataset *>{m_dm.QItensOs} + closingDatasets(m_dm), [&] {
            if (writeOff)
                m_dm.BaixaEstoqueOs(S("VE"));
            MarcaOs();
            VinculaMovimento();
            ResumeMovimento();
            PreparaPagamento();
            if (!m_windows.showBilling())
                throw BillingCancelled();
            LancaPagamentos();
        });
    } catch (const BillingCancelled &) {
        editIfBrowsing(&os);
        return Result::Cancelled;
    } catch (...) {
        editIfBrowsing(&os);
        throw;
    }
    m_save();
    return Result::Closed;
}

QString OrderClosing::writeOffQuestion(const QStringList &parts)
{
    return QString::fromUtf8("Estes produtos da O.S. ainda não foram baixados do estoque:\n%1\n\n"
                             "Baixar do estoque antes de faturar (o mesmo que F9)? Com Não, "
                             "eles ficam sem baixa.")
        .arg(parts.join(QLatin1Char('\n')));
}

QStringList OrderClosing::partsNotWrittenOff() const
{
    // The line list follows the order: read only when nothing showed it yet.
    Dataset &lines = *m_dm.QSpitensOs;
    if (!lines.isOpen())
        m_dm.AtualizaItensOs();
    lines.fetchAll();
    const data::Field *kind = lines.findField(S("TIPO"));
    const data::Field *taken = lines.findField(S("BAIXADO"));
    const data::Field *name = lines.findField(S("DESCRICAO"));
    const data::Field *quantity = lines.findField(S("QTD"));
    QStringList parts;
    if (!kind || !taken || !name || !quantity)
        return parts;
    for (int row = 0; row < lines.recordCount(); ++row) {
        if (lines.rowValue(row, kind->index()).toString().trimmed() != QLatin1String("P")
            || lines.rowValue(row, taken->index()).toString() != QLatin1String("N"))
            continue;
        parts << QStringLiteral("- %1: %2").arg(
            lines.rowValue(row, name->index()).toString().trimmed(),
            data::formatNumber(lines.rowValue(row, quantity->index()).toDouble(),
                               quantity->displayFormat()));
    }
    return parts;
}

bool OrderClosing::closedElsewhere()
{
    Dataset &os = *m_dm.QOs;
    QVariant stored;
    try {
        // The row stays held until this desk commits or rolls back, so a second
        // desk's closing of the same order stops here, before it writes anything.
        stored = fb::selectValue(m_dm.TsAssistencia(),
                                 S("SELECT FINALIZADA FROM OS WHERE CODOS = :CODOS WITH LOCK"),
                                 {{S("CODOS"), os[S("CODOS")].value()}});
    } catch (const fb::Error &error) {
        if (error.isConcurrentChange())
            throw error.explained(orderInUseText());
        throw;
    }
    // An order this desk read closed may be billed again; one it read open and
    // now finds closed was billed at another desk meanwhile.
    return stored.toString() == QLatin1String("S")
           && os[S("FINALIZADA")].oldValue().toString() != QLatin1String("S");
}

void OrderClosing::MarcaOs()
{
    // The totals first, so the service record and the movement take the
    // order's real total.
    m_dm.AtualizaTotaisOs();
    Dataset &os = *m_dm.QOs;
    os[S("FINALIZADA")].setValue(S("S"));
    os[S("CODCONDICAO")].setValue(settingsValue(m_dm, "CONDICAOFINALIZADA"));
    os[S("DATAFECHAMENTO")].setValue(QDate::currentDate());
    os[S("HORAFECHAMENTO")].setValue(QTime::currentTime());
    // Posted inside the closing, so a failed step of the dialog that rereads
    // the order still finds it marked.
    os.post();
    os.edit();
}

void OrderClosing::VinculaMovimento()
{
    Dataset &servico = *m_dm.QServicosMov;
    Dataset &movimento = *m_dm.QMovProd;
    Dataset &conta = *m_dm.QContasPagarReceber;
    servico.open();
    servico.edit();
    servico.post();
    servico.edit();
    movimento.open();
    movimento.edit();
    movimento.post();
    movimento.edit();
    conta.open();
    conta.edit();

    movimento.edit();
    movimento.post();
    movimento.edit();
    servico.edit();
    servico[S("CODMOVIMENTO")].setValue(movimento[S("CODMOVIMENTO")].value());
    servico[S("TOTAL")].setValue((*m_dm.QOs)[S("TOTAL")].value());
    servico.post();
    servico.edit();
    movimento.edit();
    Dataset &cliente = *m_dm.QCliMov;
    cliente.open();
    cliente.edit();
    cliente[S("CODCLIENTE")].setValue((*m_dm.QOs)[S("CODCLIENTE")].value());
    cliente.post();
    if (movimento.state() == data::DatasetState::Insert) {
        movimento.post();
        movimento.edit();
    }
}

void OrderClosing::ResumeMovimento()
{
    Dataset &dados = *m_dm.QDadosMov;
    dados.open();
    dados.edit();
    const double total = (*m_dm.QTotalOs)[S("TOTALGERAL")].asDouble();
    dados[S("VALORMOVIMENTO")].setValue(total);
    // The final total is always there, also without a discount, and follows a
    // total that changed since an earlier closing of the same sale.
    const SaleDiscount discount{dados[S("TIPODESCONTO")].asString(),
                                dados[S("DESCONTO")].asDouble()};
    dados[S("TOTALFINAL")].setValue(discount.finalTotal(total).toDouble());
    dados.post();
}

void OrderClosing::PreparaPagamento()
{
    rereadMovementTotals(m_dm);
    // The dialog's lists, the plans and branches, and what it writes.
    for (Dataset *dataset : {m_dm.QPlanosPgto, m_dm.QFiliais, m_dm.QCheques, m_dm.QViewCheques,
                             m_dm.QChContas, m_dm.QParcelas, m_dm.QDinheiroMov,
                             m_dm.QPessoaMov})
        dataset->open();
    Dataset &conta = *m_dm.QContasPagarReceber;
    conta.edit();
    conta[S("CODMOVIMENTO")].setValue((*m_dm.QMovProd)[S("CODMOVIMENTO")].value());
    resumeClosingEdits(m_dm);
}

void OrderClosing::LancaPagamentos()
{
    m_dm.QPessoaMov->refresh();
    rereadMovementTotals(m_dm);
    const QString nome = m_dm.QPessoaMov->isEmpty()
                             ? QString()
                             : (*m_dm.QPessoaMov)[S("NOME")].asString();
    const QString movimento = (*m_dm.QMovProd)[S("CODMOVIMENTO")].asString();
    struct Payment
    {
        const char *total;
        QString descricao;
        const char *formaPgto;
    };
    const Payment payments[] = {
        {"DINHEIRO", S("VENDA A VISTA"), "DINHEIRO"},
        {"PARCELAS", nome, "A PRAZO"},
        {"CHEQUE", nome, "CHEQUE"},
        {"CARTAO", nome, "CARTAO"},
    };
    const Dataset &totals = *m_dm.QtotalMov;
    for (const Payment &payment : payments) {
        const money::Currency amount = money::Currency::fromDouble(
            totals.isOpen() ? totals[S(payment.total)].asDouble() : 0.0);
        // A form paid nothing this time loses the entry an earlier closing of
        // the same movement booked for it: the register follows the payments.
        if (amount > money::Currency())
            m_dm.LancaCaixa(payment.descricao, S("VENDA"), movimento, S(payment.formaPgto),
                            amount);
        else
            m_dm.RetiraCaixa(S("VENDA"), movimento, S(payment.formaPgto));
    }
    // The rows the dialog left in edit go now, inside the closing, so the
    // editor's save has only the order to write.
    for (Dataset *dataset : {m_dm.QDinheiroMov, m_dm.QContasPagarReceber, m_dm.QCliMov,
                             m_dm.QDadosMov, m_dm.QMovProd, m_dm.QServicosMov})
        dataset->post();
}
