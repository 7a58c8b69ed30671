#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Gives 32-bit tokens, never 0, for pointers of its callers. It does not own what they point to.
struct tTokenManager {
    KYREX_API static uint32_t addPointer(void* pointer, tStatus2& status);
    /// Null for a token that names nothing.
    KYREX_API static void* getPointer(uint32_t token, tStatus2& status);
    KYREX_API static void deleteToken(uint32_t token, tStatus2& status);
};

} // namespace nQOVOTA100
