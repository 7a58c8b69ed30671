#pragma once

#include <algorithm>

#include "vnrt/types.h"

namespace nQOVNAI100 {

/// A literal as a host string, for host functions that only read it. The host's memory manager does not know it.
template <size_t kSize>
class tConstantLStr {
public:
    constexpr explicit tConstantLStr(const char (&text)[kSize]) { std::copy_n(text, kSize, _text); }
    tConstantLStr(const tConstantLStr&) = delete;
    tConstantLStr& operator=(const tConstantLStr&) = delete;

    const char* c_str() const { return _text; }
    LStrHandle handle() const { return const_cast<LStrHandle>(&_masterPointer); }

private:
    const LStr* _masterPointer = &_block;
    LStr _block{kSize - 1};
    char _text[kSize]{};
};

} // namespace nQOVNAI100
