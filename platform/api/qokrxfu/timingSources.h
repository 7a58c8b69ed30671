// Which signal of a task drives the timing source of a given name.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void configureTimingSourceFrequency(tTask* task, const tWideString& name, int32_t signal, tStatus2& status);
KYREX_API void configureTimingSourceDigitalChangeDetection(tTask* task, const tWideString& name, int32_t signal,
                                                           tStatus2& status);
KYREX_API void configureTimingSourceDigitalEdgeUsingCounter(tTask* task, const tWideString& name, int32_t signal,
                                                            uint32_t edgeCount, tStatus2& status);
KYREX_API void configureTimingSourceSignalFromTask(tTask* task, const tWideString& name, int32_t signal,
                                                   tStatus2& status);

} // namespace nQOVOTA100
