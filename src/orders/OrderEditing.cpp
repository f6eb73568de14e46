/*
 * Carries the editor's work on one order, whose header, lines and technicians live in datasets of
 * the shared data module. save() settles the details, recounts the totals, posts the header and
 * then commits; cancel() rolls back first and then drops what the datasets hold. To tell an order
 * closed at another desk from one that was already closed here, two values of FINALIZADA are
 * compared: the one stored now and the one first read. Errors are not caught here, so callers have
 * to guard these calls.
 */
#include "orders/OrderEditing.h"

#include "orders/OrderSerialNumber.h"

#include "data/DeskConflicts.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

using data::Dataset;

namespace {

const QString kDefeitos = QStringLiteral("DEFEITOS");

void openIfClosed(Dataset *dataset)
{
    if (!dataset->isOpen())
        dataset->open();
}

void reopen(Dataset *dataset)
{
    dataset->close();
    dataset->open();
}

void returnTo(Dataset *dataset, int recNo)
{
    // A record number of 0 means there was no current row, so there is nothing to go back to.
    if (recNo > 0 && dataset->isOpen() && !dataset->isEmpty())
        dataset->setRecNo(recNo);
}

} // namespace

OrderEditing::OrderEditing(TDmAssistencia &dm, TDmAuxiliar &aux)
    : m_dm(dm)
    , m_aux(aux)
{}

void OrderEditing::openLists()
{
    // The employees first: the technicians' names are looked up in them.
    for (Dataset *list : {m_dm.QConf, m_dm.QFuncionarios, m_dm.QEquipamentos, m_dm.QMarcas,
                          m_dm.QModelo, m_dm.QCondicao, m_dm.QFiliais, m_dm.QMaodeObra,
                          m_dm.QTiposDespesas})
        openIfClosed(list);
    if (!showsDefects())
        m_aux.AbreTabelaSimples(QString(), kDefeitos);
    // Open lines and totals follow the order already: they show it as it is.
    if (!m_dm.QSpitensOs->isOpen() || !m_dm.QTotalOs->isOpen())
        m_dm.AtualizaItensOs();
    // Only closed details are opened; reopening an open one could lose its position.
    for (Dataset *detail : {m_dm.QItensOs, m_dm.QMoOs, m_dm.QDespOs, m_dm.QTecnicosOs,
                            m_dm.QDescricaoOs})
        openIfClosed(detail);
    showWhole();
}

bool OrderEditing::showsDefects() const
{
    Dataset &list = *m_aux.QTabelasSimples;
    // Being open is not enough, as the dataset may hold another list: TIPO has to be the defects'
    // one, or openLists() loads them.
    return list.isOpen() && list.sql().size() == 3
           && list.params().value(QStringLiteral("TIPO")) == kDefeitos;
}

void OrderEditing::showWhole()
{
    // An order's lines are few: all of them are on screen at once.
    m_dm.QSpitensOs->fetchAll();
    m_dm.QTecnicosOs->fetchAll();
}

bool OrderEditing::isInserting() const
{
    return m_dm.QOs->state() == data::DatasetState::Insert;
}

void OrderEditing::postNewOrder()
{
    if (!isInserting())
        return;
    // Posting gives the order a stored row, and edit() keeps the header open for typing. The state
    // is then no longer Insert, so a second call does nothing; the commit is left to save().
    m_dm.QOs->post();
    m_dm.QOs->edit();
}

void OrderEditing::recalculate()
{
    // Both positions are noted before the recount, which may move them. showWhole() has to come
    // before the return, so that a row far down, say the 40th, is loaded when it is sought.
    const int line = m_dm.QSpitensOs->recNo();
    const int technician = m_dm.QTecnicosOs->recNo();
    m_dm.AtualizaTotaisOs();
    showWhole();
    returnTo(m_dm.QSpitensOs, line);
    returnTo(m_dm.QTecnicosOs, technician);
}

bool OrderEditing::mayClose() const
{
    // An error here reaches the caller, unlike in OrderCommands::permite(), which turns it into a
    // refusal.
    return m_aux.VerificaAcesso(QStringLiteral("OS"), QStringLiteral("Finalizar"));
}

void OrderEditing::settleDetails()
{
    // A technician row opened and left without an employee is no technician.
    Dataset &technicians = *m_dm.QTecnicosOs;
    // Only a row still being inserted is dropped; a stored row is left alone even when its
    // employee is empty.
    if (technicians.state() == data::DatasetState::Insert
        && technicians[QStringLiteral("CODFUNCIONARIO")].isNull())
        technicians.cancel();
    if (m_dm.QDescricaoOs->isEditing())
        m_dm.QDescricaoOs->post();
}

QString OrderEditing::storedState() const
{
    const Dataset &order = *m_dm.QOs;
    // A new order has no stored row to ask about. The empty text returned compares unequal to "S",
    // so callers take the order as not closed.
    if (isInserting() || !order.isOpen() || order.recNo() == 0)
        return {};
    return fb::selectValue(m_dm.TsAssistencia(),
                           QStringLiteral("SELECT FINALIZADA FROM OS WHERE CODOS = :CODOS"),
                           {{QStringLiteral("CODOS"), order[QStringLiteral("CODOS")].value()}})
        .toString();
}

QString OrderEditing::stateAsRead() const
{
    // The old value is the one from before the present edit, so a change of FINALIZADA typed here
    // does not hide what was read.
    return (*m_dm.QOs)[QStringLiteral("FINALIZADA")].oldValue().toString();
}

QString OrderEditing::linesLockedText() const
{
    // The stored state decides first. Stored "S" with "N" as read means another desk closed the
    // order meanwhile; "S" in both means it was closed when opened, and the text tells how to
    // reopen it.
    if (storedState() != QLatin1String("S"))
        return {};
    if (stateAsRead() != QLatin1String("S"))
        return orderClosedElsewhereText();
    return QString::fromUtf8("A O.S. %1 está faturada: para mudar os produtos, a mão de obra "
                             "ou as despesas, reabra-a antes (F5 na lista de O.S.).")
        .arg((*m_dm.QOs)[QStringLiteral("CODOS")].asInteger());
}

QString OrderEditing::saveRefusal() const
{
    const Dataset &order = *m_dm.QOs;
    const bool closedHere = order[QStringLiteral("FINALIZADA")].asString() == QLatin1String("S");
    // The refusal needs all three: not closed in the header, not closed as read, yet stored as
    // "S". The query comes last, so the database is asked only when the first two tests leave the
    // matter open.
    if (closedHere || stateAsRead() == QLatin1String("S")
        || storedState() != QLatin1String("S"))
        return {};
    return orderClosedElsewhereText();
}

void OrderEditing::save()
{
    Dataset &order = *m_dm.QOs;
    // saveRefusal() is not asked here, so the caller has to do it first. An exception in any step
    // below skips the commit.
    order.edit();
    settleDetails();
    recalculate();
    fb::Transaction &transaction = m_dm.TsAssistencia();
    transaction.ensureStarted();
    order.post();
    // The retaining commit keeps the transaction's context, so the open datasets can go on being
    // used.
    transaction.commitRetaining();
}

void OrderEditing::cancel()
{
    // The code is taken before anything is cancelled, because cancelling a new order takes its row
    // away.
    const QVariant code = (*m_dm.QOs)[QStringLiteral("CODOS")].value();
    fb::Transaction &transaction = m_dm.TsAssistencia();
    transaction.ensureStarted();
    // The rollback first: when the database refuses it, every typed value is still there.
    transaction.rollbackRetaining();
    for (Dataset *detail : {m_dm.QItensOs, m_dm.QMoOs, m_dm.QDespOs, m_dm.QTecnicosOs,
                            m_dm.QDescricaoOs})
        detail->cancel();
    m_dm.QOs->cancel();
    // The order is read again from the database, as the rollback may have undone rows already
    // posted.
    if (!code.isNull())
        m_dm.AbreOs(code.toInt());
}

void OrderEditing::reloadLists(const std::function<void()> &step)
{
    const auto done = [&step] {
        if (step)
            step();
    };
    // The step runs once for each of these seven lists and five more times below, 12 in all; a
    // progress display that counts the steps depends on that number.
    for (Dataset *list : {m_dm.QMarcas, m_dm.QEquipamentos, m_dm.QModelo, m_dm.QCondicao,
                          m_dm.QMaodeObra, m_dm.QTiposDespesas, m_dm.QFuncionarios}) {
        reopen(list);
        done();
    }
    // The customers: the header reads the order's customer again by its key.
    done();
    reopen(m_dm.QPlanosdeContas);
    done();
    reopen(m_dm.QPlanosPgto);
    done();
    m_aux.AbreTabelaSimples(QString(), kDefeitos);
    done();
    // The recount comes after the lists are open again and puts the lines and technicians back on
    // their rows.
    recalculate();
    done();
}

QString OrderEditing::customerName() const
{
    const Dataset &order = *m_dm.QOs;
    if (!order.isOpen() || order.recNo() == 0)
        return {};
    const QVariant code = order[QStringLiteral("CODCLIENTE")].value();
    if (code.isNull())
        return {};
    // The name is read through TSCadSimples, not through the transaction that save() commits.
    return fb::selectValue(
               m_dm.TSCadSimples(),
               QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODCLIENTE = :CODCLIENTE"),
               {{QStringLiteral("CODCLIENTE"), code}})
        .toString();
}

void OrderEditing::generateSerialNumber()
{
    Dataset &order = *m_dm.QOs;
    order.edit();
    const QString serial = orderSerialNumber(
        order[QStringLiteral("CODEQUIPAMENTO")].value(), order[QStringLiteral("CODMARCA")].value(),
        order[QStringLiteral("CODMODELO")].value(), order[QStringLiteral("CODOS")].value());
    data::Field &field = order[QStringLiteral("NRSERIE")];
    // A size of 0 sets no limit. With a size of 20, a number of 20 characters fits and one of 21
    // throws before setValue(), so the old serial number stays, with the order left in edit.
    if (field.size() > 0 && serial.size() > field.size())
        throw fb::Error(QString::fromUtf8("O número gerado (%1) tem mais de %2 caracteres e não "
                                          "cabe no número de série.")
                            .arg(serial)
                            .arg(field.size()));
    field.setValue(serial);
}
