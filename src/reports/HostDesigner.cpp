#include "reports/HostDesigner.h"

#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QApplication>

namespace reports {

HostDesigner::HostDesigner(HostReport &report, HostReport::Pipelines pipelines,
                           QObject *parent)
    : QObject(parent)
    , m_report(report)
    , m_pipelines(std::move(pipelines))
{}

void HostDesigner::showModal(QWidget *parent)
{
    // Refuses an empty model list, and a file the designer could not open, first.
    m_report.loadFromFile();
    report::PipelineSet pipelines = m_pipelines();
    report::ReportDesigner designer(m_report.templateFileName(), pipelines,
                                    parent ? parent : QApplication::activeWindow());
    if (designer.exec() == QDialog::Accepted)
        m_report.loadFromFile();
}

} // namespace reports
