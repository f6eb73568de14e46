#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class TDmAssistencia;
class TDmAuxiliar;

/// The data work of the order editor, apart from its window: what it opens,
/// the posting of a new order before its lines, the recalculation, saving,
/// cancelling and the reloading of the lists.
///
/// The editor's work is one transaction (TsAssistencia): lines, technicians
/// and description are written through as they are entered, the save commits
/// them with the order (retaining), the cancel rolls all of it back. A save
/// or cancel the database refuses throws its error and changes nothing the
/// person typed, so it can be tried again.
class OrderEditing
{
public:
    OrderEditing(TDmAssistencia &dm, TDmAuxiliar &aux);

    /// Lines and totals of the order, its details, the catalogs of the header
    /// and of the line dialogs, and the defects list. The customers list is
    /// never read whole: the header shows the customer's name by its key.
    void openLists();

    bool isInserting() const;
    /// An order still being inserted is written at once and put back in edit,
    /// so its lines, technicians and description have its code to hang on.
    void postNewOrder();

    /// Lines and totals read again, each technician's commission on the labour
    /// total, the order's TOTAL; the lists stay on the rows they were on.
    void recalculate();

    /// The right to close an order ("OS", "Finalizar"), asked by the editor's
    /// "Faturar" as by the browser's "Finalizar\Liberar"; a refusal is shown.
    bool mayClose() const;
    /// What is still being typed in the details before the order is written
    /// whole (the save, the closing): the description is posted, and a
    /// technician row opened and left without an employee is dropped.
    void settleDetails();
    /// Why the order's parts, labour and expenses may not change now: the
    /// order is billed (closed in the database, at this desk or at another one
    /// since it was read); empty when they may. Header, description and
    /// technicians stay open to corrections.
    QString linesLockedText() const;
    /// Why the order may not be saved: another desk billed it after this desk
    /// read it open, and this save would undo that; empty when it may.
    QString saveRefusal() const;
    /// "Gravar": settles the details, recalculates, posts the order and
    /// commits retaining.
    void save();
    /// "Cancelar": rolls the transaction back (retaining); then every dataset
    /// drops its edit and the order is read again as the database holds it.
    void cancel();

    static constexpr int ReloadSteps = 12;
    /// F5: reopens the catalogs one by one, then recalculates; \a step is
    /// called after each of the ReloadSteps steps.
    void reloadLists(const std::function<void()> &step);

    /// The name of the order's customer, looked up by its key (any status).
    QString customerName() const;
    /// Puts the order in edit and gives it the generated serial number.
    /// Throws fb::Error when it does not fit the column.
    void generateSerialNumber();

private:
    /// FINALIZADA as the database holds it now; empty for an order not written yet.
    QString storedState() const;
    /// FINALIZADA as this desk read it.
    QString stateAsRead() const;
    void showWhole();
    /// The simple list holds the whole defects list (not a search of its dialog).
    bool showsDefects() const;

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
};
