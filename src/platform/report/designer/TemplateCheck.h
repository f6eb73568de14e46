#pragma once

#include <QString>

namespace report {

class PipelineSet;
struct Template;

/// Says what would make the report engine refuse a template: what its file
/// reader refuses (a band of a group that is not defined, a negative height,
/// an expression with a syntax error) and what binding it to the report's
/// pipelines refuses (a pipeline or field that is not offered).
class TemplateCheck
{
public:
    explicit TemplateCheck(PipelineSet &pipelines);

    /// The first fault in Portuguese, empty when the engine takes the template.
    QString fault(const Template &tpl) const;

private:
    PipelineSet &m_pipelines;
};

} // namespace report
