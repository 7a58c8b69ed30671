#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "moduleLinkage.h"

/// Identifies an object of the configuration store, or a product class.
struct tZJGUID {
    /// A text that is no identifier changes nothing but the code, which is merged.
    KYREX_API void _fromString(const char* text, int32_t* status);

    bool operator==(const tZJGUID&) const = default;

    uint32_t first = 0;
    uint16_t second = 0;
    uint16_t third = 0;
    std::array<uint8_t, 8> rest{};
};
static_assert(sizeof(tZJGUID) == 16);

/// An identifier as its bytes lie in memory.
struct tZJRawGUID {
    std::array<uint8_t, sizeof(tZJGUID)> bytes;
};

inline tZJRawGUID toRawGUID(const tZJGUID& id)
{
    return std::bit_cast<tZJRawGUID>(id);
}
