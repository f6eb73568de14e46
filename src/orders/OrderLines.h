#pragma once

#include <QString>

#include <optional>

class TDmAssistencia;

namespace data { class Dataset; }

/// The editor's commands on the selected row of the order's line list
/// (SPITENSOS): its TIPO names the table the line lives in and CODITEMOS its
/// key there. A part already taken from stock can be neither changed nor
/// deleted; that is judged on the selected line itself, as the database holds it.
class OrderLines
{
public:
    enum class Kind { Part, Labour, Expense };

    explicit OrderLines(TDmAssistencia &dm);

    /// "P", "MO" or "DP"; nullopt for anything else.
    static std::optional<Kind> kindOf(const QString &tipo);
    /// The detail dataset of a kind: QItensOs, QMoOs or QDespOs.
    data::Dataset &dataset(Kind kind) const;

    /// The kind of the selected row; nullopt when the list is empty or closed.
    std::optional<Kind> selectedKind() const;

    /// Makes the selected line the current record of its table. Empty when it
    /// may be changed (or deleted, with \a forDelete); otherwise the message to show.
    QString locateForChange() const { return locate(false); }
    QString locateForDelete() const { return locate(true); }

    /// Deletes the located line (written through at once).
    void removeLocated();

    static QString notFoundMessage(Kind kind);
    static QString takenFromStockMessage(bool forDelete);
    static QString deleteQuestion() { return QStringLiteral("Excluir Item?"); }

private:
    QString locate(bool forDelete) const;

    TDmAssistencia &m_dm;
};
