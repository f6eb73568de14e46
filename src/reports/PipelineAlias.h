#pragma once

#include "platform/report/pipeline/Pipeline.h"

namespace reports {

/// A pipeline that reads through another one, under the same user name and
/// master: lets a set handed to a report run or the designer offer a
/// pipeline the host keeps owning.
class PipelineAlias : public report::Pipeline
{
public:
    explicit PipelineAlias(report::Pipeline &target);

    QVector<report::PipelineField> fields() override { return m_target.fields(); }
    void open(const report::MasterRow *master) override { m_target.open(master); }
    bool next(QVector<QVariant> &row) override { return m_target.next(row); }
    void close() override { m_target.close(); }

private:
    report::Pipeline &m_target;
};

} // namespace reports
