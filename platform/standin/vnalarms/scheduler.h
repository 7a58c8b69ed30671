// How a test plays the host's timed-loop scheduler. The entry points are journaled as "registerSource", "setSourceInfo"
// and "getCapabilities"; a scripted code is the error of the first two. `nHost::hideSymbol` removes any of them.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "moduleLinkage.h"
#include "vnalarms/timingSources.h"

#ifdef BUILDING_TIMED_LOOPS
#define TIMED_LOOPS_API MODULE_EXPORT
#else
#define TIMED_LOOPS_API MODULE_IMPORT
#endif

namespace nStandIn::nScheduler {

struct tAction final : nQOVNTL100::iSchedulerAction {
    void tick() override { ++ticks; }
    void reportError(int32_t code, const char* text) override { errors.push_back(std::to_string(code) + ": " + text); }
    iSchedulerAction* getObserverAction() override { return observerAction; }

    std::atomic<int> ticks = 0;
    /// Each as "code: text".
    std::vector<std::string> errors;
    iSchedulerAction* observerAction = nullptr;
};

/// The loop of one registered source.
struct tLoop {
    struct tWait {
        int32_t code = 0;
        uint64_t value = 0;

        bool operator==(const tWait&) const = default;
    };

    /// Hands the action over the first time, then prepares and starts the source.
    TIMED_LOOPS_API void start();
    /// Stops and unprepares it.
    TIMED_LOOPS_API void stop();
    /// For a blocking source.
    TIMED_LOOPS_API tWait wait(uint32_t argument = 0);

    std::string name;
    nQOVNTL100::iTimingSource* source = nullptr;
    tAction action;
    tAction observerAction;
};

/// Counts only before the library has asked, which it does once in the life of the process. At first there are none.
TIMED_LOOPS_API void setCapabilities(uint32_t capabilities);

/// Null when no source of that name is registered.
TIMED_LOOPS_API tLoop* findLoop(const std::string& name);
TIMED_LOOPS_API void release(const std::string& name);
/// A source that is left at the end of a test is a fault.
TIMED_LOOPS_API void releaseAll();

} // namespace nStandIn::nScheduler
