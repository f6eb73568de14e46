/*
 * Holds a loaded template, lays it out over pipelines made anew for each run, and sends the pages
 * to a preview or a printer. Setting a file name does not change the template held; loadFromFile()
 * must follow before a run uses it. A run changes nothing in the object, so the preview can ask
 * for another one.
 */
#include "reports/HostReport.h"

#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/ui/BusyCursor.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace reports {

HostReport::HostReport(Pipelines pipelines, QObject *parent)
    : QObject(parent)
    , m_pipelines(std::move(pipelines))
{}

void HostReport::loadFromFile()
{
    if (m_templateFileName.isEmpty())
        throw report::ReportError(QStringLiteral("Nenhum modelo de relatório foi escolhido."));
    m_template = report::loadTemplate(m_templateFileName);
}

report::ReportDocument HostReport::run(bool keepTable) const
{
    // A copy, because the master's name may be written into a band below; the loaded template
    // keeps the band unnamed, so a later run can use another master.
    report::Template tpl = m_template;
    report::PipelineSet pipelines = m_pipelines();
    if (m_master && pipelines.find(m_master->userName())) {
        for (report::Band &band : tpl.bands) {
            if (band.kind == report::BandKind::Detail) {
                if (band.pipeline.isEmpty())
                    band.pipeline = m_master->userName();
                // Only the first detail band counts: if it names its own pipeline, later ones
                // without a name stay that way.
                break;
            }
        }
    }
    report::RunOptions options;
    const QFileInfo file(m_templateFileName);
    options.baseFolder = file.absolutePath();
    options.documentName = m_documentName;
    // completeBaseName() cuts only the last suffix, so "a.b.rtm" gives "a.b".
    options.reportName = tpl.name.isEmpty() ? file.completeBaseName() : tpl.name;
    options.keepTable = keepTable;
    return report::ReportEngine(tpl, pipelines).run(options);
}

void HostReport::print(QWidget *parent)
{
    ui::BusyCursor busy;
    report::ReportDocument document = run();
    if (m_device == Device::Printer) {
        printOnPrinter(document);
        return;
    }
    // exec() below blocks until the preview closes, and the busy cursor would last as long.
    busy.restore();
    report::ReportPreview preview(std::move(document), parent);
    // The first run keeps no table values; the preview gets them by laying the report out again
    // through this callback.
    preview.setTableRun([this] { return run(true); });
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

void HostReport::printOnPrinter(const report::ReportDocument &document) const
{
    QPrinter printer(QPrinter::HighResolution);
    // Tested before the printer list, so a PDF can be written on a computer with no printer
    // installed.
    if (!m_printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printToFile);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        throw report::ReportError(
                QStringLiteral("Nenhuma impressora está instalada neste computador."));
    }
    report::printDocument(document, printer);
}

} // namespace reports
