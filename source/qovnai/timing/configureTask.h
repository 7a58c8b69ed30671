// The frame that this area's exports on a task share.
#pragma once

#include "qovnai/bridge/forward.h"

namespace nQOVNAI100 {

inline constexpr char kTimingSourceName[] = "vntiming";

/// One framework operation under the task's lock, with an error report for the log.
template <tAfterError kAfterError = tAfterError::call, class tOperation, class... tParameters>
int32_t configureTask(tExportName name, tOperation operation, tTask* task, tErrorOut errorInfo,
                      tParameters&&... parameters)
{
    return forwardToTask<kAfterError>(name, task, errorInfo, operation, parameters..., errorReport());
}

} // namespace nQOVNAI100
