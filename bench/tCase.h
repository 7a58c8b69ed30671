// A case is timed twice: through the export, and as its floor, which makes the same framework and host calls directly,
// the task's lock included. The ratio of the two is what the library costs.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "qovnai/bridge/tTaskLock.h"
#include "standin/qokrxfu/tasks.h"
#include "support/hostData.h"
#include "vnrt/managerFunctions.h"

// The floors call the host without the library's resolver.
#define DECLARE_HOST_FUNCTION(result, name, parameters) extern "C" result name parameters;
VNRT_MANAGER_FUNCTIONS(DECLARE_HOST_FUNCTION)
#undef DECLARE_HOST_FUNCTION

namespace nBench {

using namespace nStandIn;
using namespace nTest;
using nQOVNAI100::tTaskLock;

/// What a case works on: a task of its own. A case derives from it and adds `int32_t throughExport()` and
/// `int32_t floor()`, each of which gives a status.
struct tSubject {
    tSubject(tChannelClass channelClass, size_t channels);
    ~tSubject() { removeTask(*task); }
    tSubject(const tSubject&) = delete;
    tSubject& operator=(const tSubject&) = delete;

    tStandInTask* const task = makeTask("bench");
    tHostText errorInfo;
};

using tRun = void (*)(benchmark::State&);
/// Makes `calls` calls after a warm-up, on a subject of its own, and gives the failures.
using tCount = int32_t (*)(int calls, const std::function<void()>& beforeCounting);

struct tCalls {
    tRun time;
    tCount count;
};

/// `limit` is the ratio, in instructions, that the export is meant to stay within.
bool addCase(const char* name, double limit, tCalls throughExport, tCalls floor, int threads);

template <class tOwnSubject, auto kCall>
void run(benchmark::State& state)
{
    tOwnSubject subject;
    // The first call sizes the arrays and sets the timeout.
    int32_t failures = subject.throughExport();
    for (auto _ : state)
        failures |= (subject.*kCall)();
    if (failures != 0)
        state.SkipWithError("a call failed");
}

/// The loop whose instructions are counted: callgrind collects only inside it (see `./dev bench`).
template <class tOwnSubject, auto kCall>
[[gnu::noinline]] int32_t countedCalls(tOwnSubject& subject, int calls)
{
    int32_t failures = 0;
    for (int i = 0; i < calls; ++i)
        failures |= (subject.*kCall)();
    return failures;
}

template <class tOwnSubject, auto kCall>
int32_t count(int calls, const std::function<void()>& beforeCounting)
{
    tOwnSubject subject;
    // As when timed: the first call sizes the arrays and sets the timeout, and a few more warm the caches.
    int32_t failures = subject.throughExport();
    for (int i = 0; i < 10; ++i)
        failures |= (subject.*kCall)();
    beforeCounting();
    return failures | countedCalls<tOwnSubject, kCall>(subject, calls);
}

template <class tOwnSubject, auto kCall>
constexpr tCalls kCallsOf{run<tOwnSubject, kCall>, count<tOwnSubject, kCall>};

template <class tOwnSubject>
bool addCase(const char* name, double limit, int threads = 1)
{
    return addCase(name, limit, kCallsOf<tOwnSubject, &tOwnSubject::throughExport>,
                   kCallsOf<tOwnSubject, &tOwnSubject::floor>, threads);
}

} // namespace nBench
