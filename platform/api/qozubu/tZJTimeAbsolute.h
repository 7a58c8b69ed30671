#pragma once

#include <cstdint>

/// A point in time, laid out like the host's timestamp.
struct tZJTimeAbsolute {
    uint64_t fraction = 0; ///< in units of 2^-64 s
    int64_t seconds = 0;

    bool operator==(const tZJTimeAbsolute&) const = default;
};
static_assert(sizeof(tZJTimeAbsolute) == 16);
