#include "standin/qokrxfu/events.h"

#include <map>
#include <thread>

namespace nStandIn {

namespace {

constexpr int32_t kStandInAlreadyRegistered = -200950;

struct tRegistration {
    /// Of the interface that belongs to the event. A call in progress keeps it alive.
    std::shared_ptr<void> action;
    uint32_t sampleCount = 0;
};

class tTaskEvents final : public tTaskPart {
public:
    static constexpr tPartSlot kSlot = tPartSlot::events;

    explicit tTaskEvents(tStandInTask&) {}

    template <class tAction>
    uint32_t add(tEventType event, tAction* action, uint32_t sampleCount, tStatus2& status)
    {
        const std::lock_guard lock(_mutex);
        if (_registrations.contains(event)) {
            setFrameworkStatus(status, kStandInAlreadyRegistered, __func__);
            return 0;
        }
        _registrations[event] = {std::shared_ptr<tAction>(action), sampleCount};
        return event;
    }

    void remove(int32_t event)
    {
        const std::lock_guard lock(_mutex);
        _registrations.erase(event);
    }

    tRegistration find(int32_t event)
    {
        const std::lock_guard lock(_mutex);
        const auto found = _registrations.find(event);
        return found != _registrations.end() ? found->second : tRegistration{};
    }

private:
    std::mutex _mutex;
    std::map<int32_t, tRegistration> _registrations;
};

tTaskEvents& eventsOf(iTask* task)
{
    return standIn(task).part<tTaskEvents>();
}

template <class tAction>
bool fire(iTask* task, tEventType event, auto notify)
{
    const tRegistration registration = eventsOf(task).find(event);
    if (registration.action)
        std::thread([&] { notify(*static_cast<tAction*>(registration.action.get()), registration); }).join();
    return registration.action != nullptr;
}

uint32_t registerEveryNSamples(const char* name, tEventType event, tTask& task, uint32_t sampleCount,
                               iEveryNSamplesEventAction* action, uint32_t options, tStatus2& status)
{
    return recordOperation(name, &task, sampleCount, options, status)
               ? eventsOf(&task).add(event, action, sampleCount, status)
               : 0;
}

} // namespace

bool fireSignal(iTask* task, uint64_t occurrences)
{
    return fire<iSignalEventAction>(task, kSignalEvent,
                                    [&](auto& action, const tRegistration&) { action.notifySignal(occurrences); });
}

bool fireDone(iTask* task, std::optional<int32_t> code)
{
    return fire<iDoneEventAction>(task, kDoneEvent, [&](auto& action, const tRegistration&) {
        tStatus2 status;
        status.setCode(code.value_or(0));
        code ? action.notifyDone(status) : action.notifyDone();
    });
}

bool fireEveryNSamples(iTask* task, tEventType event, uint64_t occurrences)
{
    return fire<iEveryNSamplesEventAction>(task, event, [&](auto& action, const tRegistration& registration) {
        action.notifyEveryNSamples(occurrences, registration.sampleCount);
    });
}

bool hasEventAction(iTask* task, int32_t event)
{
    return eventsOf(task).find(event).action != nullptr;
}

} // namespace nStandIn

namespace nQOVOTA100 {

using namespace nStandIn;

uint32_t registerSignalEvent(tTask& task, int32_t signal, iSignalEventAction* action, uint32_t options,
                             tStatus2& status)
{
    return recordOperation(__func__, &task, signal, options, status)
               ? eventsOf(&task).add(kSignalEvent, action, 0, status)
               : 0;
}

uint32_t registerDoneStatusEvent(tTask& task, iDoneEventAction* action, uint32_t options, tStatus2& status)
{
    return recordOperation(__func__, &task, options, status) ? eventsOf(&task).add(kDoneEvent, action, 0, status) : 0;
}

uint32_t registerEveryNSamplesAcqIntoBufferEvent(tTask& task, uint32_t sampleCount, iEveryNSamplesEventAction* action,
                                                 uint32_t options, tStatus2& status)
{
    return registerEveryNSamples(__func__, kEveryNSamplesAcquiredEvent, task, sampleCount, action, options, status);
}

uint32_t registerEveryNSamplesTransferredFromBufferEvent(tTask& task, uint32_t sampleCount,
                                                         iEveryNSamplesEventAction* action, uint32_t options,
                                                         tStatus2& status)
{
    return registerEveryNSamples(__func__, kEveryNSamplesTransferredEvent, task, sampleCount, action, options, status);
}

uint32_t unregisterEvent(tTask& task, int32_t event, tStatus2& status)
{
    if (recordOperation(__func__, &task, event, status))
        eventsOf(&task).remove(event);
    return 0;
}

} // namespace nQOVOTA100
