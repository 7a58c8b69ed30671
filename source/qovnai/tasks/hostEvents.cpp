#include "qovnai/tasks/hostEvents.h"

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/tasks/vnTaskRegistration.h"

namespace nQOVNAI100 {

namespace {

tOMFlushPendingEvents* findFlush()
{
    return findHostSymbol<tOMFlushPendingEvents>("OMFlushPendingEvents");
}

} // namespace

bool hostSupportsEvents()
{
    return findHostSymbol<tUDRegisterSesnKind>("UDRegisterSesnKind") && findFlush();
}

void flushPendingTaskEvents(tTask* task, tStatus2& status)
{
    if (status.isFatal() || !hostSupportsEvents())
        return;
    // The host may have handed over another run-time since.
    if (const auto flush = findFlush())
        flush(task, kTaskClassNumber, kDriverRefnumLibrary.handle(), kTaskRefnumClass.handle());
    else
        setStatus(status, kErrorEventsNotSupported, {kUtilitySource, 917});
}

} // namespace nQOVNAI100

int32_t areEventsSupported() noexcept
{
    return nQOVNAI100::hostSupportsEvents();
}
