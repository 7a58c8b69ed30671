#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

using tStatusStringLanguage = uint32_t;

/// The text stays the framework's. It may be null without an error.
KYREX_API const char16_t* MAPIGetStatusString(int32_t code, tStatusStringLanguage language, tStatus2& status);

} // namespace nQOVOTA100
