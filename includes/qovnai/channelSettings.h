// Work on channels that a task already holds. An empty channel string is passed on as an empty selection.
#pragma once

#include "qovnai/types.h"

/// Removes what a failed creation of these channels has left.
QOVNAI_API int32_t DAQRollbackFailedChannelCreations(tTask* task, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Sets the cold-junction source of thermocouple channels.
QOVNAI_API int32_t DAQSetCJCParameters(tTask* task, tTextIn channels, uint32_t cjcSource, tTextIn cjcChannel,
                                       tErrorOut errorInfo) noexcept;

// ---- Attributes that the user defines. The attribute's name is trimmed. None of these is logged.

/// Stores a flag.
QOVNAI_API int32_t DAQSetCustomChannelAttributeBool(tTask* task, tTextIn channels, tTextIn name, uint32_t value,
                                                    tErrorOut errorInfo) noexcept;

/// Stores an integer.
QOVNAI_API int32_t DAQSetCustomChannelAttributeI32(tTask* task, tTextIn channels, tTextIn name, int32_t value,
                                                   tErrorOut errorInfo) noexcept;

/// Stores a number.
QOVNAI_API int32_t DAQSetCustomChannelAttributeF64(tTask* task, tTextIn channels, tTextIn name, double value,
                                                   tErrorOut errorInfo) noexcept;

/// Stores text as it is given.
QOVNAI_API int32_t DAQSetCustomChannelAttributeString(tTask* task, tTextIn channels, tTextIn name, tTextIn value,
                                                      tErrorOut errorInfo) noexcept;
