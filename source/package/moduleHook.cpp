#include "package/lifeCycle.h"

#include "qokrxfu/tConstCache.h"
#include "qoteph/library.h"
#include "qovnai/bridge/stringPacks.h"
#include "qovnai/currentGen/tAttributeFilterMap.h"
#include "qovnai/currentGen/vncinterface.h"

namespace nQOVNAI100 {

namespace {

void startUp(tStatus2& status)
{
    // The framework and the host keep pointers into this module, so it takes a reference that it never gives back.
    tLibrary self;
    loadLibraryWithStatus(kComponent, self, tScopedRecord(status));
    tConstCache::verifyCacheCreation(status);
    checkStringPackClassNames(status);
}

void tearDown(tStatus2& status)
{
    clearAttributeFilterMap();
    destroyVICallMgrMap();
    hideLeaks(status);
}

} // namespace

int32_t moduleHook(uint32_t phase)
{
    tStatus2 status;
    if (phase == kPhaseStartUp)
        startUp(status);
    else if (phase == kPhaseTearDown)
        tearDown(status);
    return status.getCode();
}

} // namespace nQOVNAI100
