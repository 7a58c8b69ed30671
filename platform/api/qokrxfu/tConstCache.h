// The framework's share in starting and stopping a module.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Constants that the framework makes once.
struct tConstCache {
    KYREX_API static void verifyCacheCreation(tStatus2& status);

    /// Selects all of a task's objects.
    KYREX_API static const tNameList emptyListW;
    KYREX_API static const tString emptyStrMB;
};

/// Excuses the framework's process-wide objects from its leak report.
KYREX_API void hideLeaks(tStatus2& status);

} // namespace nQOVOTA100
