// The sizes of a task's buffers.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPIInputBufferConfig(tTask* task, uint64_t size, tStatus2& status);
KYREX_API void MAPIOutputBufferConfig(tTask* task, uint64_t size, const tWideString& name, tStatus2& status);

} // namespace nQOVOTA100
