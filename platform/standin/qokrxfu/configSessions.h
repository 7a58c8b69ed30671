#pragma once

#include "moduleLinkage.h"

namespace nStandIn {

/// Takes the configuration-session manager away until the test ends.
KYREX_API void removeConfigSessionManager();

} // namespace nStandIn
