// A task's reader and writer, for a caller that holds its lock.
#pragma once

#include "qokrxfu/transfer.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

/// Null, with an error, when the task cannot read.
inline iReader* getReader(tTask* task, tStatus2& status)
{
    if (!task->reader) [[unlikely]]
        setStatus(status, kErrorNoReaderOrWriter, {"tTask", 32});
    return task->reader;
}

/// Null, with an error, when the task cannot write.
inline iWriter* getWriter(tTask* task, tStatus2& status)
{
    if (!task->writer) [[unlikely]]
        setStatus(status, kErrorNoReaderOrWriter, {"tTask", 46});
    return task->writer;
}

} // namespace nQOVNAI100
