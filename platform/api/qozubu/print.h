#pragma once

#include "moduleLinkage.h"

/// Formats like `sprintf`: the buffer must be large enough.
extern "C" KYREX_API int zubSPrintf(char* buffer, const char* format, ...) noexcept;
