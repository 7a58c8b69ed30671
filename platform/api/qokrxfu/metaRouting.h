// Routing-information objects.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPIDAQmetaRoutingOpen(uint32_t* object, tStatus2& status);
KYREX_API void MAPIDAQmetaRoutingGetU32Attribute(uint32_t object, uint32_t attribute, uint32_t* value,
                                                 tStatus2& status);
KYREX_API void MAPIDAQmetaRoutingSetU32Attribute(uint32_t object, uint32_t attribute, uint32_t value, tStatus2& status);
KYREX_API void MAPIDAQmetaRoutingGetStringAttribute(uint32_t object, uint32_t attribute, tWideString& value,
                                                    tStatus2& status);
KYREX_API void MAPIDAQmetaRoutingSetStringAttribute(uint32_t object, uint32_t attribute, const tWideString& value,
                                                    tStatus2& status);
KYREX_API void MAPIDAQmetaRoutingClose(uint32_t object, tStatus2& status);

} // namespace nQOVOTA100
