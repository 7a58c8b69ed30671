// The external calibration of the ZAMP modules: a setup and an adjust for each point.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// Opens the pair that zampAIChanGainCalAdjust completes. Channels and gain are given only here, so
// the two calls must share the handle and should share `function`.
KYREX_API void zampAIChanGainCalSetup(uint32_t calHandle, const tWideString& channels, double gain,
                                      tCalFunction function, tStatus2& status);
// `reference` is what was applied and `output` what came back: 0.1 V in and 1.002 V out is a gain
// of 10.02. Swapping them inverts the ratio.
KYREX_API void zampAIChanGainCalAdjust(uint32_t calHandle, double reference, double output, tCalFunction function,
                                       tStatus2& status);
// Stands alone without a setup, which is why it takes the channels itself.
KYREX_API void zampAIChanCurrentExcitCalAdjust(uint32_t calHandle, const tWideString& channels, double measuredCurrent,
                                               tCalFunction function, tStatus2& status);
// `dacValue` is an unsigned code, not a voltage; the voltage or current that it produces is
// measured and passed to zampAOChanRangeCalAdjust.
KYREX_API void zampAOChanRangeCalSetup(uint32_t calHandle, const tWideString& channels, tZAMP5583Range range,
                                       uint32_t dacValue, tCalFunction function, tStatus2& status);
KYREX_API void zampAOChanRangeCalAdjust(uint32_t calHandle, double measuredOutput, tCalFunction function,
                                        tStatus2& status);
// Amplitude precedes frequency, and both are doubles: 5 V at 2500 Hz is 5.0, 2500.0.
KYREX_API void zampAIChanExcitVoltageFreqCalSetup(uint32_t calHandle, const tWideString& channels,
                                                  double excitationVoltage, double excitationFrequency,
                                                  tCalFunction function, tStatus2& status);
// `inputSource` comes after the two measurements and is specific to this adjust; the setup does
// not take it.
KYREX_API void zampAIChanExcitVoltageFreqCalAdjust(uint32_t calHandle, double reference, double output,
                                                   const tWideString& inputSource, tCalFunction function,
                                                   tStatus2& status);
// Gives an upper frequency limit where the gain setup gives a gain, again as a double, so the two
// setups differ to the compiler only by name.
KYREX_API void zampAIChanFreqCalSetup(uint32_t calHandle, const tWideString& channels, double highFrequencyLimit,
                                      tCalFunction function, tStatus2& status);
KYREX_API void zampAIChanFreqCalAdjust(uint32_t calHandle, double reference, double measuredOutput,
                                       tCalFunction function, tStatus2& status);

} // namespace nQOVOTA100
