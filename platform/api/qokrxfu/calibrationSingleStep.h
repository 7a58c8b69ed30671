// The boards and modules that are adjusted in one step, without a setup.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// One reference voltage is the whole input: there is no channel list and no range. The four calls
// below have the same signature, so the compiler cannot tell a call for the wrong series.
KYREX_API void MAPIWSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPITSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPIVSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPIYSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPIZRSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// Takes a frequency, not a voltage, though both are plain doubles.
KYREX_API void MAPIWEPCalTimebaseAdjust(uint32_t calHandle, double referenceFrequency, tStatus2& status);
// `gain` precedes `reference`, and `function` comes last rather than straight after the handle.
KYREX_API void aiChanGainCalAdjust(uint32_t calHandle, const tWideString& channels, double gain, double reference,
                                   tCalFunction function, tStatus2& status);
// The flag sits between two doubles and is a uint32_t; a misplaced 0.5 would become 0.
KYREX_API void module7461CalAdjust(uint32_t calHandle, const tWideString& channels, double lowPassFrequency,
                                   uint32_t trackHoldEnabled, double reference, tStatus2& status);

} // namespace nQOVOTA100
