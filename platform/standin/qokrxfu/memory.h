#pragma once

#include "qozubu/memory.h"

namespace nStandIn {

/// The blocks on the platform's heap now.
KYREX_API int64_t livePlatformBlocks();

} // namespace nStandIn
