/*
 * Prepares the report host for a run: reads SQL from text files, puts it into a pipeline's dataset
 * or the master query, and loads the template. Both fill functions close the query before changing
 * its SQL and open it last, so the same query can serve one report after another.
 */
#include "reports/HostQueries.h"

#include "reports/HostReport.h"
#include "reports/UBuilder.h"

#include "platform/data/Dataset.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/system/FileError.h"
#include "platform/system/Paths.h"

#include <QFile>

namespace reports {

QStringList queryFileLines(const QString &fileName)
{
    const QString path = sys::reportsFolder() + QLatin1Char('/') + fileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw sys::FileError(QStringLiteral("Não foi possível ler o arquivo de consulta "
                                            "\"%1\": %2")
                                     .arg(path, file.errorString()));
    }
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Blank lines go only from the end: "A\r\n\r\nB\r\n" gives "A", "" and "B". A file of blank
    // lines gives an empty list.
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

void fillQuery(report::DatasetPipeline &pipeline, const QString &userName,
               const QStringList &lines)
{
    data::Dataset &query = *pipeline.dataset();
    query.close();
    query.setSql(lines);
    pipeline.setUserName(userName);
    query.open();
}

// The lines must stop where a WHERE clause can follow and must give the alias O to the table that
// holds CODOS.
void fillOrderMaster(TFBuilder &builder, QStringList lines, int codOs)
{
    // The code comes from the program's own row, but it is bound all the same.
    lines << QStringLiteral("WHERE O.CODOS=:CODOS");
    builder.QMaster->close();
    builder.QMaster->setSql(lines);
    builder.QMaster->setParam(QStringLiteral("CODOS"), codOs);
    builder.PipeMaster->setUserName(QStringLiteral("OS"));
    builder.QMaster->open();
}

void loadTemplate(TFBuilder &builder, const QString &templateFile, const QString &documentName)
{
    // The path must be set first, because loadFromFile() reads the stored one. If it throws, the
    // new path stays set but the document name is still the earlier one.
    builder.Report->setTemplateFileName(templateFile);
    builder.Report->loadFromFile();
    builder.Report->setDocumentName(documentName);
}

} // namespace reports
