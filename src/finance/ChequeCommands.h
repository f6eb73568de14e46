#pragma once

#include <QString>

#include <functional>

class TDmAssistencia;

/// What the cheque commands ask of the window layer.
struct ChequeWindows
{
    /// A warning box with the caption "Atenção".
    std::function<void(const QString &text)> warn;
    /// A Yes/No question with the caption "Atenção"; true for Yes.
    std::function<bool(const QString &text)> ask;
    /// Shows the cheque dialog modally on the current QCheques row; true for OK.
    std::function<bool()> editCheque;
};

/// The commands of the cheque list over the account a closing has prepared.
/// Each does nothing at all unless a closing is under way (the movement is in
/// edit or insert).
class ChequeCommands
{
public:
    ChequeCommands(TDmAssistencia &dm, ChequeWindows windows);

    bool closingUnderWay() const;

    /// F2: a new cheque ("R", received) linked to the account. Refused with a
    /// warning until the account has a payment plan; a cancelled cheque dialog
    /// leaves neither a cheque nor a link.
    void EmiteCheque();
    /// F4: changes the cheque of the current list row.
    void AlteraCheque();
    /// F5: deletes the cheque of the current list row, after asking, with its
    /// link to the account.
    void ExcluiCheque();

    static QString noPlanText()
    {
        return QString::fromUtf8(
            "Antes de Emitir cheque é necessário escolher a forma de Pagamento!");
    }
    static QString deleteQuestion() { return QStringLiteral("Excluir Cheque?"); }

private:
    /// Opens QCheques on the cheque of the current list row; false when the
    /// list is empty or the cheque is gone.
    bool findListedCheque();
    void showChanges();

    TDmAssistencia &m_dm;
    ChequeWindows m_windows;
};
