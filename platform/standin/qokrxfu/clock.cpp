// A clock that moves only when someone sleeps, so that no test has to wait for it.
#include "qozubu/timing.h"
#include "standin/qokrxfu/record.h"

using namespace nStandIn;

namespace {

constexpr uint64_t kNanosecondsPerCount = 100;
std::atomic<uint64_t> counter = 0;

constexpr uint64_t kPicoseconds[] = {
    1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 60'000'000'000'000, 3'600'000'000'000'000};

constexpr uint64_t factor(size_t first, size_t second)
{
    return kPicoseconds[std::max(first, second)] / kPicoseconds[std::min(first, second)];
}

void mergeCode(int32_t code, int32_t* status)
{
    if (status && nQORUSK100::supersedes(code, *status))
        *status = code;
}

} // namespace

#define ROW(n)                                                                                                         \
    {                                                                                                                  \
        factor(n, 0), factor(n, 1), factor(n, 2), factor(n, 3), factor(n, 4), factor(n, 5), factor(n, 6)               \
    }
const uint64_t tTimerUtility::conversionTable[7][7] = {ROW(0), ROW(1), ROW(2), ROW(3), ROW(4), ROW(5), ROW(6)};

tTimerTimeUnit tTimerTimebasePrecise::getResolutionTimeUnit(int32_t*) const
{
    return tTimerTimeUnit::nanoseconds;
}

uint64_t tTimerTimebasePrecise::getResolutionValue(int32_t*) const
{
    return kNanosecondsPerCount;
}

uint64_t tTimerTimebasePrecise::getCounterValue(int32_t*) const
{
    return counter;
}

uint64_t tThreadUtility::getCurrentThreadId()
{
    // Never used twice, so that a test knows a new thread to be new.
    static std::atomic<uint64_t> threadCount = 0;
    thread_local const uint64_t id = ++threadCount;
    return id;
}

void tThreadUtility::sleep(uint32_t milliseconds, int32_t* status)
{
    mergeCode(recordCall(tCallKind::service, "sleep", milliseconds), status);
    counter += milliseconds * (1'000'000 / kNanosecondsPerCount);
}

void tTimerTimeWasterSleep::sleep(uint32_t duration, tTimerTimeUnit unit, int32_t* status)
{
    mergeCode(recordCall(tCallKind::service, "wasteTime", duration, unit), status);
}
