// The platform library's logs, for what a module has nobody else to tell.
#pragma once

#include <cstdint>

#include "moduleLinkage.h"

extern "C" {

/// Notes a step in the life of a module.
KYREX_API void pkgModulePackageEventLog(uint32_t event, const char* fileName, const char* buildDescription,
                                        const char* phaseFunctionName, int32_t (*phaseFunction)(uint32_t)) noexcept;

/// Writes a message, formatted as by `printf`, to the system's event log.
KYREX_API void _zubLogEvent(const char* component, const char* origin, uint32_t severity, const char* category,
                            const char* format, ...) noexcept;
}
