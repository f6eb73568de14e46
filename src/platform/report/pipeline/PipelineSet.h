#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace report {

/// The pipelines a host offers its templates, by user name (any case). Owns
/// them. A designer lists names() and each pipeline's fields().
class PipelineSet
{
public:
    PipelineSet();
    ~PipelineSet();
    PipelineSet(PipelineSet &&) noexcept;
    PipelineSet &operator=(PipelineSet &&) noexcept;

    /// Adds the pipeline, replacing one of the same user name; returns it.
    template<typename T>
    T &add(std::unique_ptr<T> pipeline)
    {
        T &added = *pipeline;
        addPipeline(std::move(pipeline));
        return added;
    }
    void remove(const QString &userName);
    void clear() { m_pipelines.clear(); }

    Pipeline *find(const QString &userName) const; ///< nullptr when absent
    QStringList names() const;

private:
    void addPipeline(std::unique_ptr<Pipeline> pipeline);
    std::vector<std::unique_ptr<Pipeline>> m_pipelines;
};

} // namespace report
