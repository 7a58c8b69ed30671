// Routes between terminals that belong to no task.
#pragma once

#include "qovnai/types.h"

/// Routes a signal at once. A modifier of 0 leaves it as it is, and 1 inverts its polarity.
QOVNAI_API int32_t DAQConnectTerminals(tTextIn source, tTextIn destination, uint32_t modifier,
                                       tErrorOut errorInfo) noexcept;

/// Undoes such a route.
QOVNAI_API int32_t DAQDisconnectTerminals(tTextIn source, tTextIn destination, tErrorOut errorInfo) noexcept;

/// Puts an output terminal into the high-impedance state.
QOVNAI_API int32_t DAQTristateOutputTerminal(tTextIn terminal, tErrorOut errorInfo) noexcept;
