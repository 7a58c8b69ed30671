// A task's events. The framework calls the actions on a thread of its own.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

enum tEventType : tEnumValue {
    kSignalEvent = 12575,
    kDoneEvent = 12576,
    kEveryNSamplesAcquiredEvent = 12580,
    kEveryNSamplesTransferredEvent = 12581,
};

class iSignalEventAction {
public:
    virtual ~iSignalEventAction() = default;
    virtual void notifySignal(const uint64_t& occurrences) = 0;
};

class iDoneEventAction {
public:
    virtual ~iDoneEventAction() = default;
    /// There is no status to report.
    virtual void notifyDone() = 0;
    virtual void notifyDone(const tStatus2& status) = 0;
};

class iEveryNSamplesEventAction {
public:
    virtual ~iEveryNSamplesEventAction() = default;
    virtual void notifyEveryNSamples(const uint64_t& occurrences, const uint32_t& sampleCount) = 0;
};

// A registration that succeeds owns its action, and deletes it when it ends. The result identifies the registration.

KYREX_API uint32_t registerSignalEvent(tTask& task, int32_t signal, iSignalEventAction* action, uint32_t options,
                                       tStatus2& status);
KYREX_API uint32_t registerDoneStatusEvent(tTask& task, iDoneEventAction* action, uint32_t options, tStatus2& status);
KYREX_API uint32_t registerEveryNSamplesAcqIntoBufferEvent(tTask& task, uint32_t sampleCount,
                                                           iEveryNSamplesEventAction* action, uint32_t options,
                                                           tStatus2& status);
KYREX_API uint32_t registerEveryNSamplesTransferredFromBufferEvent(tTask& task, uint32_t sampleCount,
                                                                   iEveryNSamplesEventAction* action, uint32_t options,
                                                                   tStatus2& status);

KYREX_API uint32_t unregisterEvent(tTask& task, int32_t event, tStatus2& status);

} // namespace nQOVOTA100
