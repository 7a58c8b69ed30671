#include <list>
#include <mutex>
#include <thread>

#include "standin/vnrt/state.h"

namespace nStandIn::nHost {

namespace {

/// One thread's registration, on a cache line of its own: benchmarks register on several threads at once.
struct alignas(64) tRegistration {
    std::atomic<tCleanupProc> procedure = nullptr;
    std::atomic<void*> data = nullptr;
};

/// Guards the list, which a thread joins once. An entry outlives its thread, so that the audit still finds it.
std::mutex mutex;
std::list<tRegistration> registrations;

tRegistration& ownRegistration()
{
    thread_local tRegistration* own = nullptr;
    if (!own) {
        const std::lock_guard lock(mutex);
        own = &registrations.emplace_back();
    }
    return *own;
}

std::vector<tCleanup> registeredCleanups()
{
    std::vector<tCleanup> cleanups;
    const std::lock_guard lock(mutex);
    for (const tRegistration& registration : registrations)
        if (const tCleanupProc procedure = registration.procedure)
            cleanups.push_back({procedure, registration.data});
    return cleanups;
}

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    for (tRegistration& registration : registrations)
        if (registration.procedure.exchange(nullptr))
            reportFault("a clean-up routine is still registered with the host");
});

} // namespace

void setCleanup(tCleanup cleanup)
{
    tRegistration& own = ownRegistration();
    // Clearing leaves the data, for a thread that has just read the procedure.
    if (cleanup.procedure)
        own.data.store(cleanup.data, std::memory_order_release);
    own.procedure.store(cleanup.procedure, std::memory_order_release);
}

std::optional<tCleanup> waitForCleanup(std::chrono::milliseconds limit)
{
    // Polled, because a condition variable would cost every registration a shared lock.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const auto cleanups = registeredCleanups(); !cleanups.empty())
            return cleanups.front();
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

size_t cleanupCount()
{
    return registeredCleanups().size();
}

} // namespace nStandIn::nHost
