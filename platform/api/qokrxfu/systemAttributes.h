// The attributes of the driver system itself, each named after its identifier.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// The stored global channels.
KYREX_API void get1265(tNameVector& names, tStatus2& status);
/// The stored tasks.
KYREX_API void get1267(tNameVector& names, tStatus2& status);

} // namespace nQOVOTA100
