#include "reports/LabelPrint.h"

#include "reports/HostQueries.h"
#include "reports/HostReport.h"
#include "reports/UBuilder.h"

namespace reports {

void LabelPrint::PreparaRelatorio(TFBuilder &builder, int codOs, const QString &templateFile,
                                  const QString &documentName)
{
    fillOrderMaster(builder, queryFileLines(QStringLiteral("Dados Os Sql.txt")), codOs);
    builder.Report->setTemplateFileName(templateFile);
    builder.Report->loadFromFile();
    builder.Report->setDocumentName(documentName);
}

} // namespace reports
