// The timeout is an attribute of the reader or writer. It is set only when it differs from the one that the task has
// cached, so a loop of transfers touches no attribute after its first call. A NaN always differs.
#pragma once

#include "qokrxfu/transfer.h"

namespace nQOVNAI100 {

using namespace nQOVOTA100;

void setReadTimeout(tTask* task, double timeout, tStatus2& status);
void setWriteTimeout(tTask* task, double timeout, tStatus2& status);

/// The task has a reader.
inline void setReadTimeoutIfChanged(tTask* task, double timeout, tStatus2& status)
{
    if (timeout != task->readState.cachedTimeout) [[unlikely]]
        setReadTimeout(task, timeout, status);
}

/// The task has a writer.
inline void setWriteTimeoutIfChanged(tTask* task, double timeout, tStatus2& status)
{
    if (timeout != task->writeState.cachedTimeout) [[unlikely]]
        setWriteTimeout(task, timeout, status);
}

} // namespace nQOVNAI100
