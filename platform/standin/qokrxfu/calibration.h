// A stand-in device accepts any calibration password until it has been given one.
#pragma once

#include <cstdint>

namespace nStandIn {

inline constexpr int32_t kStandInWrongPassword = -200901;

} // namespace nStandIn
