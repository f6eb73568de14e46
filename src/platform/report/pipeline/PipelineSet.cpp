/*
 * Owns a set of pipelines and finds them by user name, ignoring case. Adding one replaces a
 * pipeline of the same name, and names() follows the order of adding.
 */
#include "platform/report/pipeline/PipelineSet.h"

namespace report {

PipelineSet::PipelineSet() = default;
PipelineSet::~PipelineSet() = default;
PipelineSet::PipelineSet(PipelineSet &&) noexcept = default;
PipelineSet &PipelineSet::operator=(PipelineSet &&) noexcept = default;

void PipelineSet::addPipeline(std::unique_ptr<Pipeline> pipeline)
{
    // The old pipeline is destroyed here, so a pointer find() gave for it becomes invalid. The new
    // one goes to the end of the list.
    remove(pipeline->userName());
    m_pipelines.push_back(std::move(pipeline));
}

void PipelineSet::remove(const QString &userName)
{
    std::erase_if(m_pipelines, [&](const std::unique_ptr<Pipeline> &p) {
        return p->userName().compare(userName, Qt::CaseInsensitive) == 0;
    });
}

Pipeline *PipelineSet::find(const QString &userName) const
{
    for (const auto &p : m_pipelines) {
        if (p->userName().compare(userName, Qt::CaseInsensitive) == 0)
            return p.get();
    }
    return nullptr;
}

QStringList PipelineSet::names() const
{
    QStringList list;
    for (const auto &p : m_pipelines)
        list << p->userName();
    return list;
}

} // namespace report
