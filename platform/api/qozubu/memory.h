// The platform library's heap, from which everything that crosses into the framework is allocated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "moduleLinkage.h"

/// The code of an allocation that has failed.
inline constexpr int32_t kZJOutOfMemory = -50352;

extern "C" {

/// Gives null when memory is short, and then merges an error into the code if one is given.
KYREX_API void* _memNewUsingCRT(size_t size, uint32_t flags, int32_t* status) noexcept;
KYREX_API void _memDelete(void* block) noexcept;

/// Ends the process.
[[noreturn]] KYREX_API void zjHalt(const char* reason) noexcept;
}
