#include "data/FinalizarLiberar.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/data/SavepointScope.h"
#include "platform/fb/Transaction.h"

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
                    dm.AtualizaTotaisOs();
                    dm.QOs->post();
                });
                if (closing.Faturar() != OrderClosing::Result::Closed)
                    throw NothingDone();
                result = FinalizarLiberarResult::Finalizada;
            } else {
                os[finalizada].setValue(QStringLiteral("N"));
                os.post();
                result = FinalizarLiberarResult::Liberada;
            }
        });
    } catch (const NothingDone &) {
        return FinalizarLiberarResult::NadaFeito;
    }
    dm.TsAssistencia().commitRetaining();
    return result;
}
