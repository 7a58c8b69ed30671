// Makes a task's events happen. Each function calls the registered action on a new thread and waits for it; it gives
// false when the task has no action for the event.
#pragma once

#include <optional>

#include "qokrxfu/events.h"
#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

KYREX_API bool fireSignal(iTask* task, uint64_t occurrences);
/// Without a code, the task is done with no status to report.
KYREX_API bool fireDone(iTask* task, std::optional<int32_t> code);
/// Reports the sample count that the event was registered with.
KYREX_API bool fireEveryNSamples(iTask* task, tEventType event, uint64_t occurrences);

bool hasEventAction(iTask* task, int32_t event);

} // namespace nStandIn
