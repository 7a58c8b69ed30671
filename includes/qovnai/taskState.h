// Questions about a task's state, and hooks for tests.
#pragma once

#include "qovnai/types.h"

/// The state as the control action that led to it: 0 start to 5 unreserve.
QOVNAI_API int32_t DAQGetTaskState(tTask* task, int32_t* state) noexcept;

/// The driver's state of the task's attributes.
QOVNAI_API int32_t DAQGetAttributeState(tTask* task, int32_t* state) noexcept;

/// The driver's run-time state of the task.
QOVNAI_API int32_t DAQGetRuntimeState(tTask* task, int32_t* state) noexcept;

// ---- For tests. Times are the low 32 bits of a count of milliseconds.

/// The attribute that was asked for last.
QOVNAI_API int32_t DAQTestLastQueriedAttribute(tTask* task, uint32_t* attribute) noexcept;

/// Forgets it.
QOVNAI_API int32_t DAQTestClearLastQueriedAttribute(tTask* task) noexcept;

/// Holds the task's lock for one second.
QOVNAI_API int32_t DAQSyncTestLongWait(tTask* task, uint32_t* before, uint32_t* after) noexcept;

/// Runs `DAQAutoDestroyTask`, and returns 0 whatever that gives.
QOVNAI_API int32_t DAQSyncTestDestroyTask(tTask* task, uint32_t* before, uint32_t* after) noexcept;
