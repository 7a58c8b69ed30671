// When, and at which temperature, a device was last calibrated. Its name may carry the location of its target.
#pragma once

#include "qokrxfu/types.h"
#include "qozubu/tZJTimeAbsolute.h"

namespace nQOVOTA100 {

KYREX_API void get1862(const tWideString& device, tZJTimeAbsolute& lastSelfCalibration, tStatus2& status);
KYREX_API void get1865(const tWideString& device, tZJTimeAbsolute& lastExternalCalibration, tStatus2& status);
KYREX_API void set1867(const tWideString& device, double temperature, tStatus2& status);

} // namespace nQOVOTA100
