#pragma once

#include <cstddef>

#include "vnrt/types.h"

namespace nQOVNAI100 {

/// A literal as the host's short string: `constexpr tShortString kKey("targetAppRef");`
template <size_t kSize>
class tShortString {
public:
    static_assert(kSize <= 256);

    constexpr tShortString(const char (&text)[kSize]) : _bytes{static_cast<uint8_t>(kSize - 1)}
    {
        for (size_t i = 1; i < kSize; ++i)
            _bytes[i] = static_cast<uint8_t>(text[i - 1]);
    }

    constexpr operator tPStr() const { return _bytes; }

private:
    uint8_t _bytes[kSize];
};

} // namespace nQOVNAI100
