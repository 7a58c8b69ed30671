// The host and the framework count time alike, each in a type of its own.
#pragma once

#include "qozubu/tZJTimeAbsolute.h"
#include "vnrt/types.h"

namespace nQOVNAI100 {

constexpr tHostTimestamp toHostTimestamp(const tZJTimeAbsolute& time)
{
    return {time.fraction, time.seconds};
}

constexpr tZJTimeAbsolute toAbsoluteTime(const tHostTimestamp& timestamp)
{
    return {timestamp.fraction, timestamp.seconds};
}

} // namespace nQOVNAI100
