// The attributes that the library itself reads or sets, ordered by identifier.
#pragma once

#include "qokrxfu/types.h"

namespace nQOKRXA100 {

inline constexpr tAttributeID kReadAllAvailable = 0x1215;
inline constexpr tAttributeID kReadTimeout = 0x1224;
inline constexpr tAttributeID kReadWaveformAttributeMode = 0x1225;
inline constexpr tAttributeID kSampleMode = 0x1300;
inline constexpr tAttributeID kSampleClockActiveEdge = 0x1301;
inline constexpr tAttributeID kSamplesPerChannel = 0x1310;
inline constexpr tAttributeID kSampleClockRate = 0x1344;
inline constexpr tAttributeID kSampleTimingType = 0x1347;
inline constexpr tAttributeID kDigitalEdgeStartTriggerSource = 0x1407;
inline constexpr tAttributeID kDigitalEdgeReferenceTriggerSource = 0x1434;
inline constexpr tAttributeID kWriteTimeout = 0x1461;
inline constexpr tAttributeID kReadChannels = 0x1823;
inline constexpr tAttributeID kDeviceTimedLoopUse = 0x2232;
inline constexpr tAttributeID kTimingSourceSignal = 0x224F;
inline constexpr tAttributeID kTimingSourceObserver = 0x2250;
inline constexpr tAttributeID kTimingSourceSleepTime = 0x2554;
inline constexpr tAttributeID kLoggingMode = 0x2EC5;
inline constexpr tAttributeID kLoggingOperation = 0x2EC7;
inline constexpr tAttributeID kLoggingStartNewFile = 0x2FEA;
/// Of a product class: the name under which a module is listed.
inline constexpr tAttributeID kClassModuleName = 0x29C2;
inline constexpr tAttributeID kClassExcludedFromSimulation = 0x2A3B;
inline constexpr tAttributeID kClassFamily = 0x2FAB;
inline constexpr tAttributeID kStartTriggerTimescale = 0x3036;
inline constexpr tAttributeID kTaskEnvironment = 0x306F;
/// Whether a waveform write takes the sample clock's rate from the waveforms.
inline constexpr tAttributeID kUseWaveformTiming = 0x30FC;

/// The value of `kSampleTimingType` in a task that has a sample clock.
inline constexpr tEnumValue kSampleClockTiming = 10388;

} // namespace nQOKRXA100
