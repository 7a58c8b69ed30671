// The attributes of the driver system itself, each named after its identifier.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// GlobalChans
KYREX_API void get1265(tNameVector& value, tStatus2& status);
/// Scales
KYREX_API void get1266(tNameVector& value, tStatus2& status);
/// Tasks
KYREX_API void get1267(tNameVector& value, tStatus2& status);
/// DevNames
KYREX_API void get193B(tNameVector& value, tStatus2& status);
/// MajorVersion
KYREX_API void get1272(uint32_t& value, tStatus2& status);
/// MinorVersion
KYREX_API void get1923(uint32_t& value, tStatus2& status);
/// UpdateVersion
KYREX_API void get2F22(uint32_t& value, tStatus2& status);

} // namespace nQOVOTA100
