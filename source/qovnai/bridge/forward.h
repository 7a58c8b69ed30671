// The whole frame of an export that ends in one framework operation. The parameters are logged, converted and handed
// over in the order given; the operation receives the status last. An area wraps these in a helper that adds what its
// exports share: the source, a first parameter, the logged error entry.
#pragma once

#include "qovnai/bridge/descriptors.h"
#include "qovnai/bridge/tTaskLock.h"

namespace nQOVNAI100 {

/// Whether the operation is still called when the lock or a conversion has failed. It does nothing then.
enum class tAfterError { call, skip };

/// Without a task and without a lock.
template <class tOperation, class... tParameters>
int32_t forwardCall(tExportName name, tTextTarget errorOutput, tOperation&& operation, tParameters&&... parameters)
{
    tCall call(name, nullptr, errorOutput, [&](tCall& opened) { opened.logParameters(parameters...); });
    call.forward(operation, parameters...);
    return call.finish(parameters...);
}

/// Under the task's lock. The operation receives the task first, and the log its name.
template <tAfterError kAfterError = tAfterError::call, class tOperation, class... tParameters>
int32_t forwardToTask(tExportName name, tTask* task, tTextTarget errorOutput, tOperation&& operation,
                      tParameters&&... parameters)
{
    tCall call(name, task, errorOutput, [&](tCall& opened) { opened.logParameters(taskName(task), parameters...); });
    {
        const tTaskLock lock(task, call.status);
        if constexpr (kAfterError == tAfterError::call)
            call.forward(operation, task, parameters...);
        else
            call.forwardIfClean(operation, task, parameters...);
        call.finish(parameters...);
    }
    return call.code();
}

/// For an operation that must not wait for a call that holds the task's lock.
template <class tOperation, class... tParameters>
int32_t forwardToTaskWithoutLock(tExportName name, tTask* task, tTextTarget errorOutput, tOperation&& operation,
                                 tParameters&&... parameters)
{
    tCall call(name, task, errorOutput,
               [&](tCall& opened) { opened.logParameters(taskNameWithoutLock(task), parameters...); });
    call.forward(operation, task, parameters...);
    return call.finish(parameters...);
}

} // namespace nQOVNAI100
