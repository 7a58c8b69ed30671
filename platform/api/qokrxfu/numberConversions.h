// For 64-bit counts that the host holds as doubles.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void u64_convertToF64(const uint64_t& value, double* converted, tStatus2& status);
/// A value that is no such count is -200394.
KYREX_API void f64_convertToU64(const double& value, uint64_t* converted, tStatus2& status);

} // namespace nQOVOTA100
