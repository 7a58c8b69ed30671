// Controlling tasks, waiting for them and aborting them; resetting devices.
#include "qokrxfu/deviceReset.h"
#include "qokrxfu/tTask.h"
#include "qokrxfu/taskControl.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/tasks.h"
#include "qovnai/tasks/hostEvents.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/tasks/tVNAbortRegistrar.h"

using namespace nQOVNAI100;

namespace {

constexpr tValueName kControlActions[] = {
    {kStart, "Start"},     {kStop, "Stop"},           {kVerify, "Verify"}, {kCommit, "Commit"},
    {kReserve, "Reserve"}, {kUnreserve, "Unreserve"}, {kAbort, "Abort"},
};

constexpr tValueName kTimestampEvents[] = {
    {12490, "ReferenceTrigger"},
    {12491, "StartTrigger"},
    {14641, "ArmStartTrigger"},
    {16130, "FirstSample"},
};

tNamedValue controlMode(uint32_t action)
{
    return namedValue("controlMode", kControlActions, action);
}

void runTaskControl(tCall& call, tTask* task, uint32_t action, int32_t incomingStatus)
{
    if (action == kAbort)
        return call.fail(kErrorOperationNotPossible, 495);

    // A program that has already failed must still be able to let go of its hardware.
    const bool windsDown = action == kStop || action == kUnreserve;
    if (incomingStatus < 0 && !windsDown)
        return;

    uint32_t flushEvents = 1;
    MAPIControl130(task, action, flushEvents, call.status);
    const tTaskLock lock(task, call.status);
    if (flushEvents && windsDown)
        flushPendingTaskEvents(task, call.status);
}

/// Never takes the lock: the call that is to be ended holds it.
void abortTask(tTask* task, void (*abort)(tTask*, tStatus2&), tStatus2& status)
{
    if (const tTaskReference reference(task, status); status.isNotFatal())
        abort(task, status);
    flushPendingTaskEvents(task, status);
}

constexpr auto selfTest = [](auto&&... arguments) { MAPIDeviceSelfTest(arguments...); };

} // namespace

int32_t DAQControl(tTask* task, uint32_t action, tErrorOut errorInfo) noexcept
{
    tCall call({"DAQControl", kTaskSource}, task, errorInfo);
    call.reportAlso(kWarningStopIncomplete);
    call.logParameters(taskNameWithoutLock(task), controlMode(action));
    runTaskControl(call, task, action, 0);
    return call.finish(errorReport());
}

int32_t DAQControl1620(tTask* task, uint32_t action, int32_t incomingStatus, tErrorOut errorInfo) noexcept
{
    tCall call({"DAQControl", kTaskSource}, task, errorInfo);
    call.reportAlso(kWarningStopIncomplete);
    call.logParameters(taskNameWithoutLock(task), controlMode(action), number("incomingStatus", incomingStatus));
    if (action == kAbort)
        abortTask(task, MAPIAbort, call.status);
    else
        runTaskControl(call, task, action, incomingStatus);
    return call.finish(errorReport());
}

int32_t DAQAbort(tTask* task, uint32_t action, tErrorOut errorInfo) noexcept
{
    tCall call({"DAQAbort", kTaskSource}, task, errorInfo);
    call.logParameters(taskNameWithoutLock(task), controlMode(action));
    abortTask(task, MAPIAbort, call.status);
    return call.finish(errorReport());
}

int32_t DAQAbortTaskFromVNAbortButton(void* task) noexcept
{
    tCall call({"DAQAbortTaskFromVNAbortButton", kTaskSource});
    call.logParameters();
    const auto ownAbort = [](tTask* blocked, tStatus2& status) { blocked->abort(status); };
    abortTask(static_cast<tTask*>(task), ownAbort, call.status);
    return call.finish();
}

int32_t DAQWaitUntilDone(tTask* task, double timeout, tErrorOut errorInfo) noexcept
{
    tCall call({"DAQWaitUntilDone", kTaskSource}, task, errorInfo);
    call.logParameters(taskName(task), number("timeoutInSec", timeout));
    const tTaskLock lock(task, call.status);
    if (call.isClean()) {
        const tVNAbortRegistrar abort(task, call.status);
        MAPIWaitUntilDone(task, timeout, call.status);
    }
    return call.finish(errorReport());
}

int32_t DAQIsTaskDone(tTask* task, int32_t incomingStatus, uint8_t* isDone, tErrorOut errorInfo) noexcept
{
    return forwardToTaskWithoutLock({"DAQIsTaskDone", kTaskSource}, task, errorInfo, MAPIIsTaskDone,
                                    number("incomingStatus", incomingStatus), optionalFlag("*isDoneValue", isDone),
                                    errorReport());
}

int32_t DAQWaitForNextSampleClock(tTask* task, double timeout, uint8_t* isLate, tErrorOut errorInfo) noexcept
{
    tCall call({"DAQWaitForNextSampleClock", kTaskSource}, task, errorInfo);
    call.logParameters(taskName(task), number("timeoutInSec", timeout));
    tOptionalFlag late = optionalFlag("*isLateValue", isLate);
    if (const tTaskLock lock(task, call.status); call.isClean()) {
        if (!task->waitForNextSampleClock)
            task->initializeWaitForNextSampleClockExperttInterface(call.status);
        if (task->waitForNextSampleClock)
            task->waitForNextSampleClock->wait(timeout, late.flag, call.status);
    }
    late.writeBack(call);
    return call.finish(late, errorReport());
}

int32_t DAQWaitForValidTimestamp(tTask* task, uint32_t event, double timeout, tHostTimestamp* timestamp,
                                 tErrorOut errorInfo) noexcept
{
    tCall call({"DAQWaitForValidTimestamp", kTaskSource}, task, errorInfo);
    call.logParameters(taskName(task), namedValue("timestampEventStr", kTimestampEvents, event),
                       number("timeout", timeout));
    const tTaskLock lock(task, call.status);
    if (call.checkPointer(timestamp)) {
        tZJTimeAbsolute time;
        if (call.isClean()) {
            const tVNAbortRegistrar abort(task, call.status);
            MAPIWaitForValidTimestamp(task, static_cast<tTimestampEvent>(event), timeout, time, call.status);
        }
        *timestamp = toHostTimestamp(time);
    }
    return call.finish(timestampWords(timestamp), errorReport());
}

int32_t DAQDeviceReset(tTextIn device, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDeviceReset", kTaskSource}, errorInfo, MAPIDeviceReset,
                       filteredText("deviceID", device, 728_line), errorReport());
}

int32_t DAQDeviceSelfTest(tTextIn device, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDeviceSelfTest", kTaskSource}, errorInfo, selfTest,
                       filteredText("deviceID", device, 760_line), errorReport());
}

int32_t DAQDeviceSelfTest110(tTextIn device, tTextIn options, tErrorOut errorInfo) noexcept
{
    return forwardCall({kUnlogged, kTaskSource}, errorInfo, selfTest, filteredText(kUnlogged, device, 789_line),
                       filteredText(kUnlogged, options, 794_line));
}
