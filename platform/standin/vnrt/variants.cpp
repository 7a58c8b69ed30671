#include <list>
#include <map>
#include <mutex>
#include <variant>

#include "standin/vnrt/state.h"

struct VnVariant {
    std::map<std::string, std::variant<uint32_t, std::string>, std::less<>> attributes;
};

namespace nStandIn::nHost {

namespace {

std::mutex mutex;
std::list<VnVariant> variants;

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    variants.clear();
});

template <class T>
std::optional<T> findAttribute(const VnVariant* variant, std::string_view name)
{
    if (!variant)
        return std::nullopt;
    const auto found = variant->attributes.find(name);
    if (found == variant->attributes.end() || !std::holds_alternative<T>(found->second))
        return std::nullopt;
    return std::get<T>(found->second);
}

} // namespace

VnVariant* newVariant()
{
    const std::lock_guard lock(mutex);
    return &variants.emplace_back();
}

tHostError provideVariant(VnVariant*& variant)
{
    if (!hostAllocations.admit())
        return kHostMemoryFull;
    if (!variant)
        variant = newVariant();
    return kHostNoError;
}

void setAttribute(VnVariant* variant, std::string_view name, uint32_t value)
{
    variant->attributes[std::string(name)] = value;
}

void setAttribute(VnVariant* variant, std::string_view name, std::string_view value)
{
    variant->attributes[std::string(name)] = std::string(value);
}

std::optional<uint32_t> numberAttribute(const VnVariant* variant, std::string_view name)
{
    return findAttribute<uint32_t>(variant, name);
}

std::optional<std::string> textAttribute(const VnVariant* variant, std::string_view name)
{
    return findAttribute<std::string>(variant, name);
}

} // namespace nStandIn::nHost
