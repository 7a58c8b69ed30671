// Questions about a task's state, and the hooks with which its lock is tested.
#include "qokrxfu/taskState.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/taskState.h"
#include "qovnai/tasks.h"
#include "qovnai/tasks/sources.h"
#include "qozubu/timing.h"

using namespace nQOVNAI100;

namespace {

constexpr tExportName kQuery{kUnlogged, kTaskSource};

/// Logged as the pointer before the call, and as the name of the state after it.
struct tTaskState : tNumber<int32_t*> {
    void logResult(tCall& call) const
    {
        static constexpr tValueName kStates[] = {{0, "TaskStateStart"},   {1, "TaskStateStop"},
                                                 {2, "TaskStateVerify"},  {3, "TaskStateCommit"},
                                                 {4, "TaskStateReserve"}, {5, "TaskStateUnreserve"}};
        if (value)
            call.log.text("taskState", nameOfValue(*value, kStates));
    }
};

/// The low 32 bits of the time in milliseconds.
uint32_t readPreciseTime(const tTimerTimebasePrecise& timebase)
{
    constexpr tTimerTimeUnit kUnit = tTimerTimeUnit::milliseconds;

    const tTimerTimeUnit unit = timebase.getResolutionTimeUnit(nullptr);
    const uint64_t time = timebase.getResolutionValue(nullptr) * timebase.getCounterValue(nullptr);
    if (unit == kUnit)
        return static_cast<uint32_t>(time);
    const uint64_t factor = tTimerUtility::conversionTable[static_cast<size_t>(unit)][static_cast<size_t>(kUnit)];
    return static_cast<uint32_t>(unit < kUnit ? time / factor : time * factor);
}

} // namespace

int32_t DAQGetTaskState(tTask* task, int32_t* state) noexcept
{
    return forwardToTask<tAfterError::skip>({"DAQGetTaskState", kTaskSource}, task, {}, MAPIGetTaskState,
                                            tTaskState{address("state", state)});
}

int32_t DAQGetAttributeState(tTask* task, int32_t* state) noexcept
{
    return forwardToTask<tAfterError::skip>(kQuery, task, {}, MAPIGetAttributeState, state);
}

int32_t DAQGetRuntimeState(tTask* task, int32_t* state) noexcept
{
    return forwardToTask<tAfterError::skip>(kQuery, task, {}, MAPIGetRuntimeState, state);
}

int32_t DAQTestLastQueriedAttribute(tTask* task, uint32_t* attribute) noexcept
{
    const auto ask = [](tTask* asked, uint32_t& answer, tStatus2& status) {
        tAttributeID last = 0;
        MAPITestLastQueriedAttribute(asked, last, status);
        if (status.isNotFatal())
            answer = last;
    };
    return forwardToTask(kQuery, task, {}, ask, result(kUnlogged, attribute));
}

int32_t DAQTestClearLastQueriedAttribute(tTask* task) noexcept
{
    return forwardToTaskWithoutLock({"DAQTestClearLastQueriedAttribute", kTaskSource}, task, {},
                                    MAPITestClearLastQueriedAttribute);
}

int32_t DAQSyncTestLongWait(tTask* task, uint32_t* before, uint32_t* after) noexcept
{
    constexpr uint32_t kMilliseconds = 1000;

    if (!before || !after)
        return kErrorNullPointer;
    tStatus2 status;
    const tTimerTimebasePrecise timebase;
    *before = readPreciseTime(timebase);
    const tTaskLock lock(task, status);
    tThreadUtility::sleep(kMilliseconds, status.getCodePointer());
    *after = readPreciseTime(timebase);
    return status.getCode();
}

int32_t DAQSyncTestDestroyTask(tTask* task, uint32_t* before, uint32_t* after) noexcept
{
    if (!before || !after)
        return kErrorNullPointer;
    const tTimerTimebasePrecise timebase;
    *before = readPreciseTime(timebase);
    DAQAutoDestroyTask(task);
    *after = readPreciseTime(timebase);
    return 0;
}
