#include "qovnai/tasks/tVNAbortRegistrar.h"

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks.h"

namespace nQOVNAI100 {

void tVNAbortRegistrar::registerTaskAbortCleanup(tTask* task, tStatus2& status)
{
    if (status.isFatal())
        return;
    _isRegistered = RTSetCleanupProc(DAQAbortTaskFromVNAbortButton, task, kCleanupOnAbort) == kHostNoError;
    if (!_isRegistered)
        setStatus(status, kErrorCleanupRegistrationFailed, {"tVNAbortRegistrar", 118});
}

void tVNAbortRegistrar::clearRegistration()
{
    RTSetCleanupProc(nullptr, nullptr, kCleanupOnAbort);
}

} // namespace nQOVNAI100
