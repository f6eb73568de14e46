/*
 * Gives the alias its target's user name and master.
 */
#include "reports/PipelineAlias.h"

namespace reports {

PipelineAlias::PipelineAlias(report::Pipeline &target)
    : report::Pipeline(target.userName())
    , m_target(target)
{
    // Copied once: the target's master must be set before the alias is made.
    setMaster(target.masterName());
}

} // namespace reports
