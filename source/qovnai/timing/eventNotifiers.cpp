#include "qovnai/timing/eventNotifiers.h"

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/vnTaskRegistration.h"
#include "qowexutils/nVNInternalUtils.h"

namespace nQOVNAI100 {

namespace {

tOMEventFired* resolveOMEventFired()
{
    return findHostSymbol<tOMEventFired>("OMEventFired");
}

/// The library in which the host has the class of task refnums.
LStrHandle findRefnumLibrary()
{
    const auto isRegistered = resolveOMIsUdrClassRegistered();
    const bool hostHasClass =
        isRegistered && isRegistered(kHostRefnumLibrary.handle(), kTaskRefnumClass.handle(), kTaskClassNumber);
    return hostHasClass ? kHostRefnumLibrary.handle() : kDriverRefnumLibrary.handle();
}

} // namespace

tEventNotifier::tEventNotifier(tTask* task)
    : _task(task), _eventFired(resolveOMEventFired()), _refnumLibrary(findRefnumLibrary())
{
}

void tEventNotifier::post(tEventType event, void* data, tOrigin refusal, tStatus2& status) const
{
    if (_eventFired && _eventFired(_task, _refnumLibrary, kTaskRefnumClass.handle(), event, &data) != kHostNoError)
        setStatus(status, kErrorEventNotPosted, refusal);
}

void tSignalEventNotifier::notifySignal(const uint64_t& occurrences)
{
    tStatus2 status;
    for (uint64_t i = 0; i < occurrences; ++i)
        post(kSignalEvent, nullptr, {"tSignalEventNotifier", 90}, status);
}

void tDoneStatusEventNotifier::notifyDone()
{
    notifyDone(tStatus2());
}

void tDoneStatusEventNotifier::notifyDone(const tStatus2& outcome)
{
    tStatus2 status;
    tHostErrorCluster cluster{outcome.isFatal(), outcome.getCode(), nullptr};
    post(kDoneEvent, &cluster, {"tDoneStatusEventNotifier", 126}, status);

    // The host may have made a source text, which is then ours to dispose of.
    tOwnedLStr source;
    if (cluster.source && *cluster.source)
        *source.variable() = cluster.source;
}

void tEveryNSamplesEventNotifier::notifyEveryNSamples(const uint64_t& occurrences, const uint32_t& sampleCount)
{
    tStatus2 status;
    for (uint64_t i = 0; i < occurrences; ++i) {
        uint32_t data = sampleCount;
        post(_event, &data, {"tEveryNSamplesEventNotifier", 104}, status);
    }
}

} // namespace nQOVNAI100
