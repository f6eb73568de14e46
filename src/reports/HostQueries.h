#pragma once

#include <QString>
#include <QStringList>

class TFBuilder;

namespace report {
class DatasetPipeline;
}

namespace reports {

/// The lines of a query text file of the templates folder ("Itens Os
/// Sql.txt"), line breaks of either system. Throws sys::FileError naming the
/// file when it is missing or cannot be read.
QStringList queryFileLines(const QString &fileName);

/// Closes the pipeline's query, gives it \a lines, names the pipeline and
/// opens the query. Throws fb::Error.
void fillQuery(report::DatasetPipeline &pipeline, const QString &userName,
               const QStringList &lines);

/// Points the host's report at \a templateFile, reads it and names the
/// printer job. Throws report::ReportError.
void loadTemplate(TFBuilder &builder, const QString &templateFile, const QString &documentName);

/// The host's master "OS": \a lines followed by "WHERE O.CODOS=:CODOS", the
/// order's code bound as the parameter. Throws fb::Error.
void fillOrderMaster(TFBuilder &builder, QStringList lines, int codOs);

} // namespace reports
