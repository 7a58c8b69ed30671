// The external calibration of the Moorbox devices.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPIMoorboxSetCalTemp(uint32_t calHandle, double temperature, tStatus2& status);
// Carries no channel list, unlike MAPIMoorboxCalBridgeSetup, and takes the maximum before the
// minimum.
KYREX_API void MAPIMoorboxCalRangeSetup(uint32_t calHandle, tCalFunction function, double rangeMax, double rangeMin,
                                        tStatus2& status);
// `bridgeConfig` is a raw int32_t directly before the double `excitation`; a swap would compile
// and cut the excitation to a whole number.
KYREX_API void MAPIMoorboxCalBridgeSetup(uint32_t calHandle, tCalFunction function, const tWideString& channels,
                                         int32_t bridgeConfig, double excitation, tStatus2& status);
KYREX_API void MAPIMoorboxGetAdjustmentPointsF64(uint32_t calHandle, tCalFunction function, tVector<double>& points,
                                                 tStatus2& status);
KYREX_API void MAPIMoorboxAdjustPhysicalChannels(uint32_t calHandle, tCalFunction function, const tWideString& channels,
                                                 double value, tStatus2& status);
// Returns three doubles by reference, in the order location, gain error, offset error. As-found
// errors describe the state before an adjustment, so keep them if a record of the drift is needed.
KYREX_API void MAPIMoorboxAdjustWithErrorReporting(uint32_t calHandle, tCalFunction function, double value,
                                                   double& extraLocation, double& asFoundGainError,
                                                   double& asFoundOffsetError, tStatus2& status);

} // namespace nQOVOTA100
