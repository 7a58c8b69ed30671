// The stand-in's synchronisation sessions. One that is open at the end of a test is a fault.
#pragma once

#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

/// Makes every search block until its session is aborted, and then give `kStandInAborted`.
KYREX_API void blockSyncSearches();

} // namespace nStandIn
