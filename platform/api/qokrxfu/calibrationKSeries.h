// The external calibration of the KSeries modules.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// The temperature is a bare double with no units argument, so the caller must settle the scale
// before the call.
KYREX_API void MAPIKSeriesSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status);
// Selects the points by function alone. The three other F64 forms add a range, a channel list or a
// coupling to the same query.
KYREX_API void MAPIKSeriesGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction function, tVector<double>& points,
                                                 tStatus2& status);
// The maximum comes before the minimum, the reverse of the channel creation calls: a range of plus
// or minus 10 V is passed as 10.0, -10.0.
KYREX_API void MAPIKSeriesGetAdjustmentPointsF64WithRange(uint32_t calHandle, tCalFunction function, double rangeMax,
                                                          double rangeMin, tVector<double>& points, tStatus2& status);
KYREX_API void MAPIKSeriesGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, tCalFunction function,
                                                                     const tWideString& channels,
                                                                     tVector<double>& points, tStatus2& status);
KYREX_API void MAPIKSeriesGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, tCalFunction function,
                                                             tCoupling coupling, tVector<double>& points,
                                                             tStatus2& status);
// The points have the same type as `code` in MAPIKSeriesWriteSetupCodeToPhysicalChannels, while
// the F64 points match the double `value` of MAPIKSeriesCalSetupF64.
KYREX_API void MAPIKSeriesGetAdjustmentPointsI32(uint32_t calHandle, tCalFunction function, tVector<int32_t>& points,
                                                 tStatus2& status);
KYREX_API void MAPIKSeriesCalSetupF64(uint32_t calHandle, tCalFunction function, const tWideString& channels,
                                      double value, tStatus2& status);
// Takes an integer code where MAPIKSeriesCalSetupF64 takes a double; a double passed here by
// mistake would be converted and lose its fraction.
KYREX_API void MAPIKSeriesWriteSetupCodeToPhysicalChannels(uint32_t calHandle, tCalFunction function,
                                                           const tWideString& channels, int32_t code, tStatus2& status);
// `measurementType` is a raw int32_t, so the compiler does not check it against an enumeration.
KYREX_API void MAPI6609Setup(uint32_t calHandle, const tWideString& channels, double rangeMax, double rangeMin,
                             int32_t measurementType, tStatus2& status);
// Extends the arguments of MAPI6609Setup with `bridgeConfig`. The last two settings are both
// int32_t, and exchanging them still compiles.
KYREX_API void MAPI6472Setup(uint32_t calHandle, const tWideString& channels, double rangeMax, double rangeMin,
                             int32_t measurementType, int32_t bridgeConfig, tStatus2& status);
// The shortest adjust form. The variants below insert a terminal configuration, a range or a
// coupling before `value`, so arguments cannot simply be appended when moving to one of them.
KYREX_API void MAPIKSeriesAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, const tWideString& channels,
                                                 double value, tStatus2& status);
KYREX_API void MAPIKSeriesAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, tCalFunction function,
                                                                   const tWideString& channels,
                                                                   tTerminalConfiguration terminalConfig, double value,
                                                                   tStatus2& status);
// Three doubles follow each other: maximum, minimum, then value. Adjusting at 9.99 V on a range of
// plus or minus 10 V reads 10.0, -10.0, 9.99.
KYREX_API void MAPIKSeriesAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction function,
                                                          const tWideString& channels, double rangeMax, double rangeMin,
                                                          double value, tStatus2& status);
KYREX_API void MAPIKSeriesAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, tCalFunction function,
                                                                const tWideString& channels, tCoupling coupling,
                                                                double value, tStatus2& status);
// Describes the stimulus by frequency and amplitude instead of one level. Both are doubles, so
// 1000.0, 5.0 and 5.0, 1000.0 compile alike.
KYREX_API void MAPIKSeriesAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, tCalFunction function,
                                                             const tWideString& channels, double frequency,
                                                             double amplitude, tStatus2& status);
// Takes no reference value, because an offset is what a channel reads when its true input is zero.
KYREX_API void MAPIKSeriesOffsetAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function,
                                                       const tWideString& channels, tStatus2& status);
KYREX_API void MAPIKSeriesOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, tCalFunction function,
                                                                const tWideString& channels, double rangeMax,
                                                                double rangeMin, tStatus2& status);

} // namespace nQOVOTA100
