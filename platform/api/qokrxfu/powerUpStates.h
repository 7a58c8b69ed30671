// What the outputs of a device do when it powers up. The vectors are parallel to the channels before them.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPISetPowerUpStatesDigital(const tWideString& device, const tNameVector& channels,
                                           const tVector<int32_t>& states, tStatus2& status);
KYREX_API void MAPIGetPowerUpStatesDigital(const tWideString& device, tNameVector& channels, tVector<int32_t>& states,
                                           tStatus2& status);
KYREX_API void MAPISetPowerUpStatesDigital(const tWideString& target, const tWideString& device,
                                           const tNameVector& channels, const tVector<int32_t>& states,
                                           tStatus2& status);
KYREX_API void MAPIGetPowerUpStatesDigital(const tWideString& target, const tWideString& device, tNameVector& channels,
                                           tVector<int32_t>& states, tStatus2& status);
KYREX_API void MAPISetPullUpPullDownDigital(const tWideString& target, const tWideString& device,
                                            const tNameVector& channels, const tVector<int32_t>& settings,
                                            tStatus2& status);
KYREX_API void MAPIGetPullUpPullDownDigital(const tWideString& target, const tWideString& device, tNameVector& channels,
                                            tVector<int32_t>& settings, tStatus2& status);
KYREX_API void MAPISetPowerUpStatesDigitalLogicFamily(const tWideString& target, const tWideString& device,
                                                      int32_t logicFamily, tStatus2& status);
KYREX_API void MAPIGetPowerUpStatesDigitalLogicFamily(const tWideString& target, const tWideString& device,
                                                      int32_t& logicFamily, tStatus2& status);
KYREX_API void MAPISetPowerUpStatesStaticAO(const tWideString& target, const tWideString& device,
                                            const tNameVector& voltageChannels, const tVector<double>& voltages,
                                            const tNameVector& currentChannels, const tVector<double>& currents,
                                            tStatus2& status);
KYREX_API void MAPIGetPowerUpStatesStaticAO(const tWideString& target, const tWideString& device,
                                            tNameVector& voltageChannels, tVector<double>& voltages,
                                            tNameVector& currentChannels, tVector<double>& currents, tStatus2& status);

} // namespace nQOVOTA100
