// The parallel arrays that give the states of outputs when a watchdog expires. Without one of them the others mean
// nothing, so the framework then receives all of them empty; the log still shows those that are there.
#pragma once

#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

/// The framework receives each state's 32 bits as an unsigned value.
struct tExpirationStates : tDescriptor {
    const char* name;
    tArrayIn<int32_t> array;
    tVector<uint32_t> states{};

    void logParameter(tCall& call) const { call.log.array(name, array); }
    void convert(tCall& call) { convertHostArrayToVectorU32(array, states, call.status); }
    const tVector<uint32_t>& argument() const { return states; }
};

inline tExpirationStates expirationStates(const char* name, tArrayIn<int32_t> states)
{
    return {{}, name, states};
}

} // namespace nQOVNAI100
