#pragma once

#include "qorusk/status.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks.h"

namespace nQOVNAI100 {

/// For the time of a blocking call, has the host abort the task when it stops the calling program. End its scope right
/// after the framework call, before the task's lock is released. Registers nothing when the status holds an error.
class tVNAbortRegistrar {
public:
    /// For a wait.
    tVNAbortRegistrar(tTask* task, tStatus2& status) { registerTaskAbortCleanup(task, status); }

    /// For a transfer. One of a single sample per channel belongs to a control loop and is spared the cost.
    tVNAbortRegistrar(tTask* task, uint32_t samplesPerChannel, tStatus2& status)
    {
        if (samplesPerChannel >= 2)
            registerTaskAbortCleanup(task, status);
    }

    ~tVNAbortRegistrar()
    {
        if (_setCleanup)
            _setCleanup(nullptr, nullptr, kCleanupOnAbort);
    }
    tVNAbortRegistrar(const tVNAbortRegistrar&) = delete;
    tVNAbortRegistrar& operator=(const tVNAbortRegistrar&) = delete;

private:
    void registerTaskAbortCleanup(tTask* task, tStatus2& status)
    {
        if (status.isFatal())
            return;
        // The registration is cleared in the run-time that took it.
        const auto setCleanup = RTSetCleanupProc.entry();
        if (setCleanup(DAQAbortTaskFromVNAbortButton, task, kCleanupOnAbort) == kHostNoError) [[likely]]
            _setCleanup = setCleanup;
        else
            setStatus(status, kErrorCleanupRegistrationFailed, {"tVNAbortRegistrar", 118});
    }

    /// Set while the registration holds.
    decltype(RTSetCleanupProc)::tEntry _setCleanup = nullptr;
};

} // namespace nQOVNAI100
