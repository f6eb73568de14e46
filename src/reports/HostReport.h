#pragma once

#include "platform/report/document/ReportDocument.h"
#include "platform/report/model/Template.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace report {
class Pipeline;
class PipelineSet;
} // namespace report

namespace reports {

/// The report host's report object: the template it prints, the device it
/// prints to and the run itself. Before a template is loaded it holds one of
/// the defaults: A4 210 x 297 mm, margins of 5 mm, lengths in millimetres.
/// Page counts and totals that stand before their scope ends are filled in
/// after the layout, as a second pass would, so "Página N de M" is right.
class HostReport : public QObject
{
    Q_OBJECT

public:
    enum class Device { Screen, Printer };
    /// The pipelines the template may read, made for each run.
    using Pipelines = std::function<report::PipelineSet()>;

    explicit HostReport(Pipelines pipelines, QObject *parent = nullptr);

    QString templateFileName() const { return m_templateFileName; }
    void setTemplateFileName(const QString &path) { m_templateFileName = path; }
    /// Reads the template file. Throws report::ReportError naming the file, also
    /// when no file was set (an empty model list).
    void loadFromFile();
    const report::Template &reportTemplate() const { return m_template; }

    Device device() const { return m_device; }
    void setDevice(Device device) { m_device = device; }

    /// The job's name at the printer; the report's own name when empty.
    QString documentName() const { return m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }

    /// The detail band of a template that names no pipeline prints the rows
    /// of this one (the host's master).
    void setMasterPipeline(const report::Pipeline *pipeline) { m_master = pipeline; }

    /// The Printer device writes a PDF file there instead of using the
    /// printer (print to file); empty: the default printer.
    void setPrintToFile(const QString &path) { m_printToFile = path; }

    /// Lays the template out over the pipelines; \a keepTable keeps the
    /// values behind the pages for a spreadsheet. Throws report::ReportError.
    report::ReportDocument run(bool keepTable = false) const;
    /// Runs the report, then on the Screen opens the preview (maximised,
    /// modal, over \a parent) and on the Printer prints it on the default
    /// printer. Throws report::ReportError before anything is shown.
    void print(QWidget *parent = nullptr);

private:
    void printOnPrinter(const report::ReportDocument &document) const;

    Pipelines m_pipelines;
    QString m_templateFileName;
    report::Template m_template;
    Device m_device = Device::Screen;
    QString m_documentName;
    const report::Pipeline *m_master = nullptr;
    QString m_printToFile;
};

} // namespace reports
