#include "standin/qokrxfu/properties.h"

#include <map>
#include <mutex>

#include "qokrxfu/deviceCapabilities.h"

namespace nStandIn {

namespace {

using nQOKEL100::tClassID;

constexpr int32_t kWrongClass = -89000;

struct tProperty {
    std::vector<tValue> valueIfAny;
    std::optional<tClassID> holderClass;
};

std::mutex mutex;
std::map<std::pair<std::string, tAttributeID>, tProperty> properties;
const tResettable resettable([] { properties.clear(); });

auto withProperty(const std::string& object, tAttributeID id, auto use)
{
    const std::lock_guard lock(mutex);
    return use(properties[{object, id}]);
}

template <class... tTypes>
void visitAmong(auto& holder, auto visit)
{
    const auto visitAs = [&](auto* typed) { return typed && (visit(*typed), true); };
    if (!(visitAs(nQOKEL100::objectCast<nQOLUMA100::tValue<tTypes>>(&holder)) || ...))
        reportFault("a capability's holder is of an unknown type");
}

/// Records the call, and hands the holder's value and the capability to `use` if they suit each other.
void accessCapability(const char* function, const tWideString& device, tAttributeID id, auto& holder, tStatus2& status,
                      auto use)
{
    const auto access = [&](auto& typed) {
        const auto suitsAndUse = [&](tProperty& capability) {
            if (capability.holderClass.value_or(typed.___classID) != typed.___classID)
                return kWrongClass;
            return use(typed.value, capability) ? 0 : kStandInOutOfMemory;
        };
        if (recordOperation(function, device, id, toValue(typed.value), status))
            setFrameworkStatus(status, withProperty(toUTF8(device), id, suitsAndUse), function);
    };
    visitAmong<int32_t, uint32_t, int64_t, uint64_t, double, tWideString, tVector<int32_t>, tVector<uint32_t>,
               tVector<double>, tNameVector>(holder, access);
}

} // namespace

void storeProperty(const std::string& object, tAttributeID id, tValue value, std::optional<tClassID> holderClass)
{
    withProperty(object, id, [&](tProperty& property) { property = {{std::move(value)}, holderClass}; });
}

tScript exchangeProperty(std::string_view function, std::vector<tValue> inputs)
{
    const size_t digits = function.find('t') + 1;
    const auto id = static_cast<tAttributeID>(std::stoul(std::string(function.substr(digits)), nullptr, 16));

    std::vector<tValue> given;
    if (function.starts_with("set")) {
        given = {inputs.back()};
        inputs.pop_back();
    }
    std::string object;
    for (const tValue& input : inputs)
        object += (object.empty() ? "" : ", ") + input.text;

    return withProperty(object, id, [&](tProperty& property) {
        if (!function.starts_with("get"))
            property.valueIfAny = given;
        return tScript{.results = property.valueIfAny};
    });
}

} // namespace nStandIn

namespace nQOVOTA100 {

using namespace nStandIn;

void getDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, nQOLUMA100::iValue& holder,
                                    tStatus2& status)
{
    accessCapability(__func__, device, id, holder, status, [](auto& value, const tProperty& capability) {
        auto&& result = asResult(value);
        size_t next = 0;
        return nDetail::giveResult(result, {.results = capability.valueIfAny}, next);
    });
}

void setDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, const nQOLUMA100::iValue& holder,
                                    tStatus2& status)
{
    accessCapability(__func__, device, id, holder, status, [](const auto& value, tProperty& capability) {
        capability.valueIfAny = {toValue(value)};
        return true;
    });
}

void resetDeviceCapabilitiesAttribute(const tWideString& device, const tAttributeID& id, tStatus2& status)
{
    if (recordOperation(__func__, device, id, status))
        withProperty(toUTF8(device), id, [](tProperty& capability) { capability.valueIfAny.clear(); });
}

} // namespace nQOVOTA100
