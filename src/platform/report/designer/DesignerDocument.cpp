#include "platform/report/designer/DesignerDocument.h"

#include "platform/report/format/TemplateFile.h"

#include <QFileInfo>

namespace report {

DesignerDocument::DesignerDocument(const QString &path, PipelineSet &pipelines, QObject *parent)
    : QObject(parent)
    , m_path(QFileInfo(path).absoluteFilePath())
    , m_pipelines(pipelines)
{
    if (QFileInfo::exists(m_path))
        m_template = loadTemplate(m_path);
}

void DesignerDocument::save()
{
    saveTemplate(m_template, m_path);
    m_undoStack.setClean();
}

} // namespace report
