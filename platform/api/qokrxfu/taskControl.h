// Moving a task through its states and waiting for it.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qozubu/tZJTimeAbsolute.h"

namespace nQOVOTA100 {

enum tControlAction : uint32_t { kStart, kStop, kVerify, kCommit, kReserve, kUnreserve, kAbort };

/// Clears `flushEvents` when the task's pending events need no flushing.
KYREX_API void MAPIControl130(tTask* task, uint32_t action, uint32_t& flushEvents, tStatus2& status);
/// Any thread may call it, without the task's lock.
KYREX_API void MAPIAbort(tTask* task, tStatus2& status);

KYREX_API void MAPIWaitUntilDone(tTask* task, double timeout, tStatus2& status);
KYREX_API void MAPIIsTaskDone(tTask* task, int32_t incomingStatus, uint32_t& isDone, tStatus2& status);
KYREX_API void MAPIWaitForValidTimestamp(tTask* task, tTimestampEvent event, double timeout, tZJTimeAbsolute& time,
                                         tStatus2& status);

} // namespace nQOVOTA100
