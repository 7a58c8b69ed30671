// The sizes of a task's buffers.
#pragma once

#include "qovnai/types.h"

/// Sets the size of the task's input buffer.
QOVNAI_API int32_t DAQInputBufferConfig(tTask* task, uint32_t size, tErrorOut errorInfo) noexcept;

/// Sets the size of the task's output buffer of that name.
QOVNAI_API int32_t DAQOutputBufferConfig(tTask* task, uint32_t size, tTextIn name, tErrorOut errorInfo) noexcept;
