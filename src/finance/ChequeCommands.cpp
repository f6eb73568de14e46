/*
 * Adds, changes and deletes the cheques of the account being closed. A command on an existing
 * cheque takes its code from the current list row and reopens QCheques on it. Adding and deleting
 * handle the cheque and its account link within one closing step, and the dialogs are reached
 * through callbacks. After a change the list and the movement totals are read again.
 */
#include "finance/ChequeCommands.h"

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"

using data::Dataset;

namespace {

QString S(const char *name)
{
    return QString::fromLatin1(name);
}

void openOn(Dataset *cheques, const QVariant &code)
{
    cheques->close();
    cheques->setParam(S("CODCHEQUE"), code);
    cheques->open();
}

} // namespace

ChequeCommands::ChequeCommands(TDmAssistencia &dm, ChequeWindows windows)
    : m_dm(dm)
    , m_windows(std::move(windows))
{}

bool ChequeCommands::closingUnderWay() const
{
    return m_dm.QMovProd->isEditing();
}

void ChequeCommands::EmiteCheque()
{
    if (!closingUnderWay())
        return;
    Dataset &conta = *m_dm.QContasPagarReceber;
    if (!conta.isOpen() || conta.isEmpty() || conta[S("CODPLANOPGTO")].isNull()) {
        m_windows.warn(noPlanText());
        return;
    }
    // Set at the very end of the step, because a cancelled dialog also leaves the lambda normally
    // and must not count as a new cheque.
    bool saved = false;
    runClosingStep(m_dm, [&] {
        // The link needs the account's key in the database.
        if (conta.state() == data::DatasetState::Insert) {
            conta.post();
            conta.edit();
        }
        Dataset &cheque = *m_dm.QCheques;
        openOn(&cheque, QVariant());
        cheque.append();
        cheque[S("TIPO")].setValue(S("R"));
        if (!m_windows.editCheque()) {
            cheque.cancel();
            return;
        }
        if (conta.state() == data::DatasetState::Insert) {
            conta.post();
            conta.edit();
        }
        Dataset &link = *m_dm.QChContas;
        if (!link.isOpen())
            link.open();
        link.append();
        link[S("CODCHEQUE")].setValue(cheque[S("CODCHEQUE")].value());
        link.post();
        saved = true;
    });
    if (saved)
        showChanges();
    else
        rereadMovementTotals(m_dm);
}

void ChequeCommands::AlteraCheque()
{
    if (!closingUnderWay() || !findListedCheque())
        return;
    m_dm.QCheques->edit();
    if (m_windows.editCheque())
        showChanges();
}

void ChequeCommands::ExcluiCheque()
{
    // The order matters: QCheques is not reopened outside a closing, and the question is asked
    // only once the cheque has been found.
    if (!closingUnderWay() || !findListedCheque()
        || !m_windows.ask(deleteQuestion()))
        return;
    const QVariant code = (*m_dm.QCheques)[S("CODCHEQUE")].value();
    runClosingStep(m_dm, [&] {
        Dataset &link = *m_dm.QChContas;
        if (!link.isOpen())
            link.open();
        // Links go before the cheque they refer to, and the loop removes more than one if the code
        // is repeated.
        while (link.locate(S("CODCHEQUE"), code))
            link.remove();
        m_dm.QCheques->remove();
    });
    showChanges();
}

bool ChequeCommands::findListedCheque()
{
    Dataset &list = *m_dm.QViewCheques;
    if (!list.isOpen() || list.isEmpty())
        return false;
    openOn(m_dm.QCheques, list[S("CODCHEQUE")].value());
    return !m_dm.QCheques->isEmpty();
}

void ChequeCommands::showChanges()
{
    m_dm.QViewCheques->refresh();
    rereadMovementTotals(m_dm);
}
