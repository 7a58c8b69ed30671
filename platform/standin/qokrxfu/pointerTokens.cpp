// A token that is left at the end of a test is a fault.
#include "qokrxfu/pointerTokens.h"

#include <map>
#include <mutex>

#include "standin/qokrxfu/record.h"

namespace nQOVOTA100 {

using namespace nStandIn;

namespace {

constexpr int32_t kNoSuchToken = -50020;

std::mutex mutex;
std::map<uint32_t, void*> pointers;
uint32_t lastToken = 0;

const tResettable resettable([] {
    if (!std::exchange(pointers, {}).empty())
        reportFault("a pointer's token was not deleted");
    lastToken = 0;
});

} // namespace

uint32_t tTokenManager::addPointer(void* pointer, tStatus2& status)
{
    if (!recordOperation(__func__, status))
        return 0;
    const std::lock_guard lock(mutex);
    pointers[++lastToken] = pointer;
    return lastToken;
}

void* tTokenManager::getPointer(uint32_t token, tStatus2& status)
{
    if (!recordService(__func__, token, status))
        return nullptr;
    const std::lock_guard lock(mutex);
    if (const auto found = pointers.find(token); found != pointers.end())
        return found->second;
    setFrameworkStatus(status, kNoSuchToken, __func__);
    return nullptr;
}

void tTokenManager::deleteToken(uint32_t token, tStatus2& status)
{
    const std::lock_guard lock(mutex);
    if (status.isNotFatal())
        pointers.erase(token);
    recordService(__func__, token, status);
}

} // namespace nQOVOTA100
