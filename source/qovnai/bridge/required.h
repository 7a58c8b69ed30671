#pragma once

#include "qovnai/bridge/tCall.h"

namespace nQOVNAI100 {

template <class tInner>
struct tRequired : tInner {
    const void* pointer;

    bool check(tCall& call) { return call.checkPointer(pointer); }
};

/// An input that the caller passes by a pointer, which must not be null.
template <class tInner>
tRequired<tInner> required(const void* pointer, tInner inner)
{
    return {std::move(inner), pointer};
}

} // namespace nQOVNAI100
