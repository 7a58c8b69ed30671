// Operations on the system's hardware that need no store session.
#pragma once

#include "qokrxfu/tURL.h"
#include "qozubu/tZJGUID.h"

namespace nQOVOTA100 {

KYREX_API void MAPIHardwareInvokeAddZAMPChassis(const tWideString& firstText, const tWideString& secondText,
                                                uint32_t firstNumber, const tWideString& thirdText,
                                                int32_t secondNumber, tStatus2& status);
KYREX_API void MAPIHardwareInvokeDeleteZAMPChassis(const tWideString& name, tStatus2& status);
KYREX_API void MAPIHardwareInvokeAddZAMPModule(const tWideString& firstText, const tWideString& secondText,
                                               uint32_t firstNumber, const tWideString& thirdText,
                                               const tWideString& fourthText, int32_t secondNumber,
                                               tWideString fifthText, tStatus2& status);
KYREX_API void MAPIHardwareInvokeDeleteZAMPModule(const tWideString& name, uint32_t number, tStatus2& status);

} // namespace nQOVOTA100

namespace nQOMIRT100::nDeviceAccessor {

KYREX_API void waitForDeviceToLoad(const nQOZEV100::tURL& location, const tZJRawGUID& device, uint32_t number,
                                   nQORUSK100::tStatus2& status);

} // namespace nQOMIRT100::nDeviceAccessor
