#include <map>
#include <mutex>

#include "standin/vnrt/state.h"

namespace nStandIn::nHost {

namespace {

struct tEntry {
    std::string name;
    void* session = nullptr;
};

std::mutex mutex;
std::map<tRefnum, tEntry> table;
/// Wider than 32 bits, so that a refnum that was cut is refused. No value is given out twice.
uint64_t lastRefnum = uint64_t{0x5EF} << 32;
tEventObserver eventObserver;

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    table.clear();
    eventObserver = nullptr;
});

tEntry entryOf(tRefnum refnum)
{
    const std::lock_guard lock(mutex);
    const auto found = table.find(refnum);
    return found == table.end() ? tEntry{} : found->second;
}

} // namespace

tRefnum newRefnum(std::string_view name)
{
    const std::lock_guard lock(mutex);
    const tRefnum refnum{++lastRefnum};
    table[refnum].name = name;
    return refnum;
}

bool isRefnum(tRefnum refnum)
{
    const std::lock_guard lock(mutex);
    return table.contains(refnum);
}

void* sessionOf(tRefnum refnum)
{
    return entryOf(refnum).session;
}

std::string nameOf(tRefnum refnum)
{
    return entryOf(refnum).name;
}

void limitRefnumGeneration(tRefnumGeneration newest)
{
    if (newest < tRefnumGeneration::UDRegisterSesnKind4)
        hideSymbol("UDRegisterSesnKind4");
    if (newest < tRefnumGeneration::UDRegisterSesnKind)
        hideSymbol("UDRegisterSesnKind");
}

int32_t registerSession(tRefnum refnum, std::string_view name, void* session)
{
    const std::lock_guard lock(mutex);
    const auto found = table.find(refnum);
    if (found == table.end() || !session)
        return kHostRefused;
    found->second = {std::string(name), session};
    return kHostNoError;
}

int32_t unregisterSession(tRefnum refnum)
{
    const std::lock_guard lock(mutex);
    const auto found = table.find(refnum);
    if (found == table.end())
        return kHostRefused;
    found->second.session = nullptr;
    return kHostNoError;
}

std::string describeSession(const void* session)
{
    const std::lock_guard lock(mutex);
    for (const auto& [refnum, entry] : table)
        if (session && entry.session == session)
            return entry.name;
    return "unknown session";
}

void observeEvents(tEventObserver observer)
{
    const std::lock_guard lock(mutex);
    eventObserver = std::move(observer);
}

void postEvent(void* session, int32_t event, void* data)
{
    std::unique_lock lock(mutex);
    const tEventObserver observer = eventObserver;
    lock.unlock();
    if (observer)
        observer(session, event, data);
}

} // namespace nStandIn::nHost
