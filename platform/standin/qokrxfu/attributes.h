// The attribute objects of a task. Each channel, each device, each device's timing object, the reader and the writer
// hold their own:
//
//     auto& rate = defineAttribute<tF64Attribute>(task, onTiming(), 0x1344, 1000.0).refuseChanges();
//
// An attribute that no test defined comes into being as the class that it is first cast to, with a default of zero or
// empty. So does a holder that is asked for by name, although it does not become part of the task.
#pragma once

#include "standin/qokrxfu/tStandInAttribute.h"
#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

inline constexpr int32_t kStandInUnsupportedAttribute = -200452;

// What configuring a sample clock sets.
inline constexpr tAttributeID kStandInSampleClockRate = 0x1344;
inline constexpr tAttributeID kStandInSampleTimingType = 0x1347;

struct tHolder {
    enum tKind { kChannel, kDevice, kTiming, kReader, kWriter };

    tKind kind;
    std::string_view name{};
};

inline tHolder onChannel(std::string_view name)
{
    return {tHolder::kChannel, name};
}

/// A task's devices are what the names of its physical channels begin with.
inline tHolder onDevice(std::string_view name)
{
    return {tHolder::kDevice, name};
}

/// Without a name: the timing object that every task has, and which is that of its first device.
inline tHolder onTiming(std::string_view device = {})
{
    return {tHolder::kTiming, device};
}

inline constexpr tHolder onReader{tHolder::kReader};
inline constexpr tHolder onWriter{tHolder::kWriter};

/// Replaces the holder's attribute of the same identifier.
KYREX_API void addAttribute(iTask* task, tHolder holder, std::unique_ptr<iAttribute> attribute);

/// The attribute starts with `value` as its default. It lives until it is defined again or its task ends.
template <class tClass>
tStandInAttribute<tClass>& defineAttribute(iTask* task, tHolder holder, tAttributeID id,
                                           const typename tClass::tValueType& value = {})
{
    auto attribute = std::make_unique<tStandInAttribute<tClass>>(id, value);
    tStandInAttribute<tClass>& defined = *attribute;
    addAttribute(task, holder, std::move(attribute));
    return defined;
}

/// From now on the operations that fetch this attribute give `kStandInUnsupportedAttribute`.
KYREX_API void makeUnsupported(iTask* task, tAttributeID id);

/// Null when the identifier is unsupported. Not recorded.
KYREX_API iAttribute* findAttribute(iTask* task, tHolder holder, tAttributeID id);

/// The same as its class; also null when it is of another.
template <class tClass>
tClass* findAttribute(iTask* task, tHolder holder, tAttributeID id)
{
    return nQOKEL100::objectCast<tClass>(findAttribute(task, holder, id));
}

/// The devices whose timing objects answer a read that names none. At first that is the first device.
KYREX_API void setTimingMasters(iTask* task, const std::vector<std::string>& clockMasters,
                                const std::vector<std::string>& triggerMasters);

/// False from a `setAttributeStateNotVerified` to the next `verifyAttributes`.
KYREX_API bool attributesAreVerified(iTask* task);

} // namespace nStandIn
