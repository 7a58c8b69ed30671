// The power-up states of single analog outputs, each with its output type. The vectors are parallel.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPISetSubsetPowerUpStatesWithOutputTypeStaticAO(const tWideString& target, const tNameVector& channels,
                                                                const tVector<double>& values,
                                                                const tVector<int32_t>& types, tStatus2& status);
KYREX_API void MAPIGetSubsetPowerUpStatesWithOutputTypeStaticAO(const tWideString& target, const tWideString& channels,
                                                                tNameVector& names, tVector<double>& values,
                                                                tVector<int32_t>& types, tStatus2& status);
KYREX_API void MAPISetAnalogPowerUpStatesWithOutputType(const tWideString& target, const tNameVector& channels,
                                                        const tVector<int32_t>& types, const tVector<double>& values,
                                                        tStatus2& status);
KYREX_API void MAPIGetAnalogPowerUpStatesWithOutputType(const tWideString& target, const tWideString& channels,
                                                        tNameVector& names, tVector<int32_t>& types,
                                                        tVector<double>& values, tStatus2& status);

} // namespace nQOVOTA100
