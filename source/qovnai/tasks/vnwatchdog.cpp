// Controlling a watchdog timer task.
#include "qokrxfu/watchdog.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/tasks/expirationStates.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/watchdog.h"

using namespace nQOVNAI100;

namespace {

tNamedValue watchdogAction(uint32_t action)
{
    static constexpr tValueName kActions[] = {{0, "ResetTimer"}, {1, "ClearExpiration"}};
    return namedValue("watchdogAction", kActions, action);
}

bool arePresent(const auto*... arrays)
{
    return (orEmpty(arrays).handle && ...);
}

} // namespace

int32_t DAQWatchdogControl(tTask* task, uint32_t action, tErrorOut errorInfo) noexcept
{
    return forwardToTask({"DAQWatchdogControl", kTaskSource}, task, errorInfo, WatchdogControl, watchdogAction(action),
                         errorReport());
}

int32_t DAQWatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus, tErrorOut errorInfo) noexcept
{
    return forwardToTaskWithoutLock({"DAQWatchdogControl", kTaskSource}, task, errorInfo, WatchdogControl1620,
                                    watchdogAction(action), number("incomingStatus", incomingStatus), errorReport());
}

int32_t DAQCfgWatchdogAOExpirStates(tTask* task, const tTextArrayIn* channels, const tArrayIn<double>* values,
                                    const tArrayIn<int32_t>* states, tErrorOut errorInfo) noexcept
{
    const bool all = arePresent(channels, values, states);
    return forwardToTaskWithoutLock({"DAQCfgWatchdogAOExpirStates", kTaskSource}, task, errorInfo,
                                    CfgWatchdogAOExpirStates, onlyIf(all, textArray("aoExpirChans", orEmpty(channels))),
                                    onlyIf(all, array("aoExpirValues", orEmpty(values))),
                                    onlyIf(all, expirationStates("aoExpirStates", orEmpty(states))), errorReport());
}

int32_t DAQCfgWatchdogCOExpirStates(tTask* task, const tTextArrayIn* channels, const tArrayIn<int32_t>* states,
                                    tErrorOut errorInfo) noexcept
{
    const bool all = arePresent(channels, states);
    return forwardToTaskWithoutLock({"DAQCfgWatchdogCOExpirStates", kTaskSource}, task, errorInfo,
                                    CfgWatchdogCOExpirStates, onlyIf(all, textArray("coExpirChans", orEmpty(channels))),
                                    onlyIf(all, expirationStates("coExpirStates", orEmpty(states))), errorReport());
}

int32_t DAQCfgWatchdogDOExpirStates(tTask* task, const tTextArrayIn* channels, const tArrayIn<int32_t>* states,
                                    tErrorOut errorInfo) noexcept
{
    const bool all = arePresent(channels, states);
    return forwardToTaskWithoutLock({"DAQCfgWatchdogDOExpirStates", kTaskSource}, task, errorInfo,
                                    CfgWatchdogDOExpirStates, onlyIf(all, textArray("doExpirChans", orEmpty(channels))),
                                    onlyIf(all, expirationStates("doExpirStates", orEmpty(states))), errorReport());
}
