// The platform library's clock and its threads.
#pragma once

#include <cstdint>

#include "moduleLinkage.h"

/// Ordered from the finest to the coarsest.
enum class tTimerTimeUnit : uint32_t { picoseconds, nanoseconds, microseconds, milliseconds, seconds, minutes, hours };

struct tTimerUtility {
    /// How many of the finer of two units make one of the coarser.
    KYREX_API static const uint64_t conversionTable[7][7];
};

/// A monotonic counter; one count is the resolution. The status pointers may be null.
class tTimerTimebasePrecise {
public:
    KYREX_API tTimerTimeUnit getResolutionTimeUnit(int32_t* status) const;
    KYREX_API uint64_t getResolutionValue(int32_t* status) const;
    KYREX_API uint64_t getCounterValue(int32_t* status) const;
};

struct tThreadUtility {
    KYREX_API static uint64_t getCurrentThreadId();
    KYREX_API static void sleep(uint32_t milliseconds, int32_t* status);
};

/// For waits that are too short to give up the processor.
struct tTimerTimeWasterSleep {
    KYREX_API static void sleep(uint32_t duration, tTimerTimeUnit unit, int32_t* status);
};
