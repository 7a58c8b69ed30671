// How the host introduces itself to the library.
#pragma once

#include "qovnai/types.h"

/// Names the host's run-time module. Without it, the library looks for the run-time among the loaded modules.
QOVNAI_API void SetVNRTModule(void* module) noexcept;

/// Names a thread-local slot that holds the run-time module of each thread, for a process with several run-times.
/// Where the slot is not null it comes before `SetVNRTModule`; 0xFFFFFFFF means no slot.
QOVNAI_API void SetVNRTTLSIndex(uint32_t slot) noexcept;

/// Called after each of the two; they do nothing.
QOVNAI_API void SetVNRTModuleHook() noexcept;
QOVNAI_API void SetVNRTTLSIndexHook() noexcept;
