/*
 * Switches an order between open and closed as a single step. The work runs inside a savepoint,
 * and a declined question or unfinished closing leaves it by throwing NothingDone, which is caught
 * outside and turned into NadaFeito. The commit follows only when the block ends normally.
 */
#include "data/FinalizarLiberar.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/data/SavepointScope.h"
#include "platform/fb/Transaction.h"

#include <QDate>

namespace {

/// Thrown through the unit's savepoint when the closing did not complete.
struct NothingDone
{};

} // namespace

FinalizarLiberarResult FinalizarLiberarOs(TDmAssistencia &dm, int codOs,
                                          const ClosingWindows &windows)
{
    data::Dataset &os = *dm.QOs;
    const QString finalizada = QStringLiteral("FINALIZADA");
    FinalizarLiberarResult result = FinalizarLiberarResult::NadaFeito;
    try {
        data::runInSavepoint(dm.TsAssistencia(), closingDatasets(dm), [&] {
            dm.AbreOsEdicao(codOs);
            if (os[finalizada].asString() == QLatin1String("N")) {
                // No editor is shown: the unit's save is the editor's, without
                // its window, and the commit comes once the unit is whole.
                OrderClosing closing(dm, windows, [&dm] {
                    // Totals are refreshed before the post so that the saved order carries them.
                    dm.AtualizaTotaisOs();
                    dm.QOs->post();
                });
                // A plain return would end the block normally and keep the steps done so far; the
                // exception is what undoes them.
                if (closing.Faturar() != OrderClosing::Result::Closed)
                    throw NothingDone();
                result = FinalizarLiberarResult::Finalizada;
            } else {
                if (!windows.ask(reopenQuestion(codOs, os[QStringLiteral("DATAFECHAMENTO")]
                                                           .value().toDate())))
                    throw NothingDone();
                os[finalizada].setValue(QStringLiteral("N"));
                // Back at the desk: the order leaves the closing's condition.
                const QVariant initial = dm.configuracao(QStringLiteral("CONDICAOINICIAL"));
                // With no initial condition in the settings, the order keeps the one it has.
                if (!initial.isNull())
                    os[QStringLiteral("CODCONDICAO")].setValue(initial);
                os.post();
                result = FinalizarLiberarResult::Liberada;
            }
        });
    } catch (const NothingDone &) {
        return FinalizarLiberarResult::NadaFeito;
    }
    // Comes before the message, so the clerk is told of a reopening only once it is committed.
    dm.TsAssistencia().commitRetaining();
    if (result == FinalizarLiberarResult::Liberada)
        windows.tell(reopenedText(codOs));
    return result;
}

QString reopenQuestion(int codOs, const QDate &closedOn)
{
    // An order without a closing date is asked about as "Reabrir a O.S. 30 faturada?", with no gap
    // where the date would stand.
    if (!closedOn.isValid())
        return QString::fromUtf8("Reabrir a O.S. %1 faturada?").arg(codOs);
    return QString::fromUtf8("Reabrir a O.S. %1 faturada em %2?")
        .arg(codOs)
        .arg(closedOn.toString(QStringLiteral("dd/MM/yyyy")));
}

QString reopenedText(int codOs)
{
    return QString::fromUtf8("A O.S. %1 foi reaberta e voltou à condição inicial. A venda do "
                             "faturamento (dinheiro, parcelas, cheques e lançamentos do caixa) "
                             "fica como está até a O.S. ser faturada de novo.")
        .arg(codOs);
}
