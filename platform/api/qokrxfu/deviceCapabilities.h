// What a device can do. The device's name ends in the location of its target. A holder of another type than the
// capability's is -89000.
#pragma once

#include "qoluma/tValue.h"

namespace nQOVOTA100 {

KYREX_API void getDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id,
                                              nQOLUMA100::iValue& holder, tStatus2& status);
KYREX_API void setDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id,
                                              const nQOLUMA100::iValue& holder, tStatus2& status);
KYREX_API void resetDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, tStatus2& status);

} // namespace nQOVOTA100
