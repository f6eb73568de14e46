/*
 * Feeds the installment slips in a single static call: the order's master query first, then three
 * detail pipes, and the template last. Only fillOrderMaster receives codOs; the fillQuery calls
 * pass no value for :CODOS or any other parameter.
 */
#include "reports/InstallmentSlips.h"

#include "reports/HostQueries.h"
#include "reports/UBuilder.h"

namespace reports {

void InstallmentSlips::PreparaRelatorio(TFBuilder &b, int codOs, const QString &templateFile,
                                        const QString &documentName)
{
    fillOrderMaster(b, queryFileLines(QStringLiteral("Dados Os Sql.txt")), codOs);
    fillQuery(*b.Pipe1, QStringLiteral("Parcelas"),
              {QStringLiteral("SELECT * FROM SPPARCELASOS (:CODOS)")});
    fillQuery(*b.Pipe2, QStringLiteral("DadosCliente"),
              queryFileLines(QStringLiteral("Fisico Juridico Os Sql.txt")));
    fillQuery(*b.Pipe3, QStringLiteral("DadosClienteEnd"),
              queryFileLines(QStringLiteral("Enderecos Os Sql.txt")));
    loadTemplate(b, templateFile, documentName);
}

} // namespace reports
