/*
 * Fills the master query with one order and then loads the label template; no detail pipe is
 * filled here.
 */
#include "reports/LabelPrint.h"

#include "reports/HostQueries.h"

namespace reports {

void LabelPrint::PreparaRelatorio(TFBuilder &builder, int codOs, const QString &templateFile,
                                  const QString &documentName)
{
    fillOrderMaster(builder, queryFileLines(QStringLiteral("Dados Os Sql.txt")), codOs);
    loadTemplate(builder, templateFile, documentName);
}

} // namespace reports
