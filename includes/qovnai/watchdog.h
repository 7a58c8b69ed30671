// Watchdog timer tasks. The actions are 0, reset the timer, and 1, clear an expiration. The arrays are parallel, one
// entry for each output; when one is missing, all count as empty. Only the first export waits for the task's lock.
#pragma once

#include "qovnai/types.h"

/// Carries out an action.
QOVNAI_API int32_t DAQWatchdogControl(tTask* task, uint32_t action, tErrorOut errorInfo) noexcept;

/// The same; the driver decides what an incoming error means.
QOVNAI_API int32_t DAQWatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus,
                                          tErrorOut errorInfo) noexcept;

/// What analog outputs do when the timer expires: each has a value and a kind of output.
QOVNAI_API int32_t DAQCfgWatchdogAOExpirStates(tTask* task, const tTextArrayIn* channels,
                                               const tArrayIn<double>* values, const tArrayIn<int32_t>* states,
                                               tErrorOut errorInfo) noexcept;

/// The states of counter outputs after an expiration.
QOVNAI_API int32_t DAQCfgWatchdogCOExpirStates(tTask* task, const tTextArrayIn* channels,
                                               const tArrayIn<int32_t>* states, tErrorOut errorInfo) noexcept;

/// The levels of digital lines after an expiration.
QOVNAI_API int32_t DAQCfgWatchdogDOExpirStates(tTask* task, const tTextArrayIn* channels,
                                               const tArrayIn<int32_t>* states, tErrorOut errorInfo) noexcept;
