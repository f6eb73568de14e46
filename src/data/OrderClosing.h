#pragma once

#include <QList>
#include <QString>

#include <functional>

class TDmAssistencia;
namespace data { class Dataset; }

/// What a closing asks of the window layer.
struct ClosingWindows
{
    /// A Yes/No question with the caption "Atenção"; true for Yes.
    std::function<bool(const QString &text)> ask;
    /// A message box for a refusal that stops the closing.
    std::function<void(const QString &text)> tell;
    /// Shows the billing dialog modally; true when it closed with OK.
    std::function<bool()> showBilling;
};

/// The closing of the current order of QOs ("Faturar"): the order is marked
/// closed, its service record, sales movement, customer, receivable account and
/// money summary are created or reused, the billing dialog takes the payment,
/// and one cash-register entry is booked per form of payment. Parts not yet
/// taken from stock are offered to be written off first.
///
/// Everything runs inside the order's transaction and in a savepoint of its
/// own: a database error or a cancelled dialog undoes the whole closing and the
/// datasets show what the database holds, while the order's earlier unsaved
/// work stays. Nothing is durable until \a save (the editor's save) commits.
class OrderClosing
{
public:
    enum class Result {
        Declined,  ///< "Faturar O.S.?" answered No: nothing changed
        Refused,   ///< nobody to credit the sale to, or billed at another desk
                   ///< meanwhile: told, nothing changed
        Cancelled, ///< the billing dialog was cancelled: the closing undone
        Closed,    ///< paid, booked and saved
    };

    OrderClosing(TDmAssistencia &dm, ClosingWindows windows, std::function<void()> save);

    /// Runs the closing. Throws fb::Error when the database refuses a step
    /// (another desk in the middle of a change of the same order among them);
    /// the closing is then undone and the order left in edit, as on Cancel.
    Result Faturar();

    static QString confirmationText() { return QStringLiteral("Faturar O.S.?"); }
    static QString noEmployeeText();
    /// The question that offers to take the listed parts from stock first.
    static QString writeOffQuestion(const QStringList &parts);

private:
    /// The order's part lines not yet taken from stock ("- Memória 8GB: 1,000").
    QStringList partsNotWrittenOff() const;
    /// Takes the order's row for this desk; true when another desk closed the
    /// order after this desk read it open.
    bool closedElsewhere();
    void MarcaOs();
    void VinculaMovimento();
    void ResumeMovimento();
    void PreparaPagamento();
    void LancaPagamentos();

    TDmAssistencia &m_dm;
    ClosingWindows m_windows;
    std::function<void()> m_save;
};

/// The datasets a closing writes or shows, masters before details.
QList<data::Dataset *> closingDatasets(const TDmAssistencia &dm);

/// Puts the order, its service record, its movement and its account back into
/// edit, as the closing keeps them while the billing dialog is open (posting a
/// master makes its details read their rows again, in browse).
void resumeClosingEdits(TDmAssistencia &dm);

/// Runs one step of the billing dialog that writes more than one row in a
/// savepoint: on failure the step is undone, the datasets reread and the
/// closing's edits resumed, and the error is thrown on.
void runClosingStep(TDmAssistencia &dm, const std::function<void()> &work);

/// Reads the movement's totals (TOTALMOV) again.
void rereadMovementTotals(TDmAssistencia &dm);
