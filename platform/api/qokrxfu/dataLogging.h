// Writing what a task reads to files.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPIConfigureLogging(tTask* task, const tWideString& path, tLoggingMode mode, const tWideString& group,
                                    tLoggingOperation operation, tStatus2& status);
KYREX_API void MAPIStartNewFile(tTask* task, const tWideString& path, tStatus2& status);

} // namespace nQOVOTA100
