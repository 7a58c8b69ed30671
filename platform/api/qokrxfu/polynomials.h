#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Writes `order + 1` coefficients, or as many as the forward polynomial has when the order is -1.
KYREX_API void calculateReversePolyCoeff(const double* forward, uint32_t forwardCount, double lowestInput,
                                         double highestInput, int32_t points, int32_t order, double* reverse,
                                         tStatus2& status);

} // namespace nQOVOTA100
