// How the host introduces itself to the library, and what the driver's other components ask of it.
#pragma once

#include "qovnai/types.h"

namespace nQORUSK100 {
class tStatus2;
}
namespace nQOSTIB100 {
class iTextReceiver;
}

/// Names the host's run-time module. Without it, the library looks for the run-time among the loaded modules.
QOVNAI_API void SetVNRTModule(void* module) noexcept;

/// Names a thread-local slot that holds the run-time module of each thread, for a process with several run-times.
/// Where the slot is not null it comes before `SetVNRTModule`; 0xFFFFFFFF means no slot.
QOVNAI_API void SetVNRTTLSIndex(uint32_t slot) noexcept;

/// Called after `SetVNRTModule`; does nothing.
QOVNAI_API void SetVNRTModuleHook() noexcept;
/// Called after `SetVNRTTLSIndex`; does nothing.
QOVNAI_API void SetVNRTTLSIndexHook() noexcept;

/// Hands the receiver an auxiliary term in the host's language, whatever the language of error reports. Once the string
/// pack is loaded the receiver is called, also when the lookup failed. Does nothing under an error or without a status.
QOVNAI_API void getAuxiliaryTermStringFromStib(uint32_t term, nQOSTIB100::iTextReceiver* receiver,
                                               nQORUSK100::tStatus2* status) noexcept;
