// Begins and ends the delivery of a task's events to the host.
#include "qovnai/bridge/forward.h"
#include "qovnai/events.h"
#include "qovnai/tasks/hostEvents.h"
#include "qovnai/timing/eventNotifiers.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "KyrexEventRegistration";
constexpr uint32_t kNoOptions = 0;

constexpr tValueName kEvents[] = {
    {kSignalEvent, "Signal"},
    {kDoneEvent, "DoneStatus"},
    {kEveryNSamplesAcquiredEvent, "EveryNSamplesAcqIntoBuffer"},
    {kEveryNSamplesTransferredEvent, "EveryNSamplesTransferredFromBuffer"},
};

/// Hands a new notifier to a registration, which keeps it unless it fails.
template <class tNotifier, class tRegister>
void handOver(tCall& call, tNotifier* made, tRegister registerWith)
{
    if (!made)
        return call.fail(kErrorOutOfMemory, 0);
    registerWith(made, kNoOptions, call.status);
    if (!call.isClean())
        delete made;
}

void registerEvent(tCall& call, tTask* task, int32_t event, const uint32_t* parameter)
{
    switch (event) {
    case kSignalEvent:
        if (call.checkPointer(parameter))
            handOver(call, new tSignalEventNotifier(task),
                     [&](auto&&... rest) { registerSignalEvent(*task, static_cast<int32_t>(*parameter), rest...); });
        break;
    case kDoneEvent:
        handOver(call, new tDoneStatusEventNotifier(task),
                 [&](auto&&... rest) { registerDoneStatusEvent(*task, rest...); });
        break;
    case kEveryNSamplesAcquiredEvent:
    case kEveryNSamplesTransferredEvent: {
        const auto registerEveryN = event == kEveryNSamplesAcquiredEvent
                                        ? registerEveryNSamplesAcqIntoBufferEvent
                                        : registerEveryNSamplesTransferredFromBufferEvent;
        if (call.checkPointer(parameter))
            handOver(call, new tEveryNSamplesEventNotifier(task, static_cast<tEventType>(event)),
                     [&](auto&&... rest) { registerEveryN(*task, *parameter, rest...); });
        break;
    }
    default: break;
    }
}

} // namespace

int32_t DAQRegisterEvent(tTask* task, int32_t event, int32_t parameterCount, const void* const* parameters,
                         tErrorOut* errorInfo) noexcept
{
    tCall call({"DAQRegisterEvent", kSource}, task, errorInfo);
    call.logParameters(taskName(task), namedValue("event", kEvents, event), number("nParams", parameterCount));
    const tTaskLock lock(task, call.status);
    if (!hostSupportsEvents())
        call.fail(kErrorEventsNotSupported, 56);
    if (call.isClean())
        registerEvent(call, task, event,
                      parameters && parameterCount > 0 ? static_cast<const uint32_t*>(parameters[0]) : nullptr);
    return call.finish(errorTextAsGiven("extendedErrorInfo"));
}

int32_t DAQUnregisterEvent(tTask* task, int32_t event) noexcept
{
    const auto unregister = [](tTask* locked, int32_t type, tStatus2& status) {
        unregisterEvent(*locked, type, status);
    };
    return forwardToTask<tAfterError::skip>({"DAQUnregisterEvent", kSource}, task, {}, unregister,
                                            namedValue("event", kEvents, event));
}
