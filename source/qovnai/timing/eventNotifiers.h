// The actions that turn a task's events into user events of its refnum. The framework calls them on its own threads;
// they take no lock, and nothing in them changes after construction.
#pragma once

#include "qokrxfu/events.h"
#include "qorusk/status.h"
#include "vnrt/managerFunctions.h"

namespace nQOVNAI100 {

/// The way to the host's object manager. It is found at construction, on the host's thread: a thread of the
/// framework's could not tell which of several run-times is meant.
class tEventNotifier : public nQOKRXS100::tOnPlatformHeap {
protected:
    explicit tEventNotifier(tTask* task);

    /// Does nothing on a host that cannot post. Nobody is waiting for the outcome, so a refusal ends in the callback's
    /// own status and keeps no later event from being posted.
    void post(tEventType event, void* data, tOrigin refusal, tStatus2& status) const;

private:
    tTask* const _task;
    tOMEventFired* const _eventFired;
    const LStrHandle _refnumLibrary;
};

class tSignalEventNotifier final : public virtual iSignalEventAction, public tEventNotifier {
public:
    explicit tSignalEventNotifier(tTask* task) : tEventNotifier(task) {}

    void notifySignal(const uint64_t& occurrences) override;
};

class tDoneStatusEventNotifier final : public virtual iDoneEventAction, public tEventNotifier {
public:
    explicit tDoneStatusEventNotifier(tTask* task) : tEventNotifier(task) {}

    void notifyDone() override;
    void notifyDone(const tStatus2& outcome) override;
};

class tEveryNSamplesEventNotifier final : public virtual iEveryNSamplesEventAction, public tEventNotifier {
public:
    tEveryNSamplesEventNotifier(tTask* task, tEventType event) : tEventNotifier(task), _event(event) {}

    void notifyEveryNSamples(const uint64_t& occurrences, const uint32_t& sampleCount) override;

private:
    const tEventType _event;
};

} // namespace nQOVNAI100
