#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPIDeviceReset(const tWideString& device, tStatus2& status);
KYREX_API void MAPIDeviceSelfTest(const tWideString& device, tStatus2& status);
KYREX_API void MAPIDeviceSelfTest(const tWideString& device, const tWideString& options, tStatus2& status);

} // namespace nQOVOTA100
