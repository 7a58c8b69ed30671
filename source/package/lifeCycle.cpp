#include "package/lifeCycle.h"

#include <utility>

#include "qozubu/eventLog.h"

namespace nQOVNAI100 {

namespace {

constexpr char kBuildDescription[] = QOVNAI_VERSION " " __DATE__ " " __TIME__ " " QOVNAI_BUILD_TARGET;

bool isLoaded = false;
bool isStarted = false;

void logPackageEvent(tModulePhase phase)
{
    pkgModulePackageEventLog(phase, QOVNAI_FILE_NAME, kBuildDescription, "zjMain", zjMain);
}

int32_t enterPhase(tModulePhase phase, bool& isDone)
{
    logPackageEvent(phase);
    const int32_t code = zjMain(phase);
    isDone = code >= 0;
    return code;
}

void undoPhase(tModulePhase phase, bool& isDone)
{
    if (!std::exchange(isDone, false))
        return;
    zjMain(phase);
    logPackageEvent(phase);
}

} // namespace

int32_t zjMain(uint32_t phase)
{
    return moduleHook(phase);
}

int32_t attachProcess()
{
    isLoaded = isStarted = false;
    const int32_t code = enterPhase(kPhaseLoad, isLoaded);
    return isLoaded ? enterPhase(kPhaseStartUp, isStarted) : code;
}

void detachProcess()
{
    undoPhase(kPhaseTearDown, isStarted);
    undoPhase(kPhaseUnload, isLoaded);
}

void logFailedAttach(const char* origin, const char* fileName, int32_t code)
{
    constexpr uint32_t kSeverity = 10;
    _zubLogEvent("zjpkg32u", origin, kSeverity, "", "DllMain(DLL_PROCESS_ATTACH) of %s failed with status %d\n",
                 fileName ? fileName : "Unknown", code);
}

} // namespace nQOVNAI100
