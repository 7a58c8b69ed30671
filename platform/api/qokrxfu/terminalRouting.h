// Routes between terminals that belong to no task.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPIDAQConnectTerminals(const tWideString& source, const tWideString& destination, uint32_t modifier,
                                       tStatus2& status);
KYREX_API void MAPIDAQDisconnectTerminals(const tWideString& source, const tWideString& destination, tStatus2& status);
KYREX_API void MAPIDAQTristateOutputTerminal(const tWideString& terminal, tStatus2& status);

} // namespace nQOVOTA100
