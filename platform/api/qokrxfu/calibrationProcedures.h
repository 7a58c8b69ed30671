// The external calibration of the devices that follow a procedure of modes.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// Names the channels without choosing a mode, while the two calprSetup overloads choose one as
// well.
KYREX_API void calprPhysicalChannelOnlySetup(uint32_t calHandle, const tWideString& channels, tStatus2& status);
KYREX_API void calprSetup(uint32_t calHandle, const tWideString& channels, tCalMode mode, tStatus2& status);
// The sub-mode refines `mode`; the number of arguments alone selects this overload.
KYREX_API void calprSetup(uint32_t calHandle, const tWideString& channels, tCalMode mode, tCalSubMode subMode,
                          tStatus2& status);
KYREX_API void calprGetAdjustmentPointsf64(uint32_t calHandle, tVector<double>& points, tStatus2& status);
KYREX_API void calprGetAdjustmentPointsI32(uint32_t calHandle, tVector<int32_t>& points, tStatus2& status);
// Takes no measured value; calprCalAdjustUsingValue is the form for a procedure that needs one,
// and calprUpdateI32 passes an integer instead.
KYREX_API void calprCalAdjust(uint32_t calHandle, tStatus2& status);
KYREX_API void calprCalAdjustUsingValue(uint32_t calHandle, double value, tStatus2& status);
KYREX_API void calprUpdateI32(uint32_t calHandle, int32_t value, tStatus2& status);

} // namespace nQOVOTA100
