#include "platform/report/designer/TemplateCheck.h"

#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/layout/ReportEngine.h"

namespace report {

TemplateCheck::TemplateCheck(PipelineSet &pipelines)
    : m_pipelines(pipelines)
{}

QString TemplateCheck::fault(const Template &tpl) const
{
    try {
        // What is saved must read back: the reader's rules are the file's.
        parseTemplate(writeTemplate(tpl), QString());
        ReportEngine(tpl, m_pipelines).check();
    } catch (const TemplateError &error) {
        return error.reason();
    } catch (const ReportError &error) {
        return error.message();
    }
    return {};
}

} // namespace report
