#include "standin/qokrxfu/powerUpStates.h"

#include <map>
#include <mutex>

namespace nStandIn {

namespace {

std::mutex mutex;
std::map<std::string, std::vector<tValue>> stored;
const tResettable resettable([] { stored.clear(); });

} // namespace

std::vector<tValue> exchangePowerUpStates(std::string_view operation, const std::string& device,
                                          std::vector<tValue> values)
{
    constexpr std::string_view kSet = "MAPISet";

    const std::lock_guard lock(mutex);
    std::vector<tValue>& states = stored[device + std::string(operation.substr(kSet.size()))];
    if (operation.starts_with(kSet))
        states = std::move(values);
    return states;
}

} // namespace nStandIn
