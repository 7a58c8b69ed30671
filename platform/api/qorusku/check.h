// The status library's diagnostics for developers.
#pragma once

#include "moduleLinkage.h"

namespace nQORUSK100 {

/// Notes, as a warning, that a condition did not hold. True when such warnings are being reported, so that details
/// are worth a `trace`.
KYREX_API bool checkAsWarning(const char* condition) noexcept;

/// Writes one line, formatted as by `printf`.
KYREX_API void trace(const char* format, ...) noexcept;

} // namespace nQORUSK100
