#pragma once

#include "platform/report/document/ReportDocument.h"

#include <QDateTime>
#include <QString>

namespace report {

struct Template;
class PipelineSet;

struct RunOptions
{
    /// The moment printed by the date, time and printed-on values; now when invalid.
    QDateTime printedOn;
    /// The folder image files of the template are read from (its own folder).
    QString baseFolder;
    /// The printer's and the PDF's document name; the report's name when empty.
    QString documentName;
    /// The name the report-name value prints; the template's name when empty.
    QString reportName;
    /// Keeps the values behind the pages as well (ReportDocument::table()),
    /// for spreadsheets; a run that only prints leaves them out.
    bool keepTable = false;
};

/// Lays a template out on pages over the pipelines, in one pass; page counts
/// and totals shown before their scope ends are filled in right after. Throws
/// ReportError (ExpressionError for an expression, naming it and where it
/// stands) before anything is shown, so a failure never gives half a report.
class ReportEngine
{
public:
    ReportEngine(const Template &tpl, PipelineSet &pipelines);
    ReportDocument run(const RunOptions &options = {});
    /// Binds the template to the pipelines without reading a row: throws what
    /// run() would throw for the template itself (a pipeline or field that is
    /// not offered, a band without its pipeline or group, an expression that
    /// does not compile). A designer checks each change with it.
    void check();

private:
    const Template &m_template;
    PipelineSet &m_pipelines;
};

} // namespace report
