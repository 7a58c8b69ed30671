// Watchdog timer tasks. The vectors are parallel, one entry for each output; the states are enumeration values.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void WatchdogControl(tTask* task, uint32_t action, tStatus2& status);
KYREX_API void WatchdogControl1620(tTask* task, uint32_t action, int32_t incomingStatus, tStatus2& status);

KYREX_API void CfgWatchdogAOExpirStates(tTask* task, const tNameVector& channels, const tVector<double>& values,
                                        const tVector<uint32_t>& states, tStatus2& status);
KYREX_API void CfgWatchdogCOExpirStates(tTask* task, const tNameVector& channels, const tVector<uint32_t>& states,
                                        tStatus2& status);
KYREX_API void CfgWatchdogDOExpirStates(tTask* task, const tNameVector& channels, const tVector<uint32_t>& states,
                                        tStatus2& status);

} // namespace nQOVOTA100
