// An accessor is an operation, a value kind and its objects:
//
//   - the operation is one of the three templates below;
//   - the kind (valueKinds.h) knows how the value is preset, logged and converted, and of which class its attribute is;
//   - the objects (objects.h) know where that attribute is. They are selected only when the work can be done.
//
// The exports are rows of the tables in includes/qovnai/*Properties.h, which the files of this folder expand.
#pragma once

#include <tuple>

#include "qovnai/properties/objects.h"
#include "qovnai/properties/valueKinds.h"

namespace nQOVNAI100::nProperties {

// `selection` is what the objects need beside the call. It is no template argument, so that the accessors which differ
// only in their framework function share their steps.

namespace nSteps {

template <class tObjects, class... tSelection>
tObjects select(tAccess& call, const void* selection)
{
    if constexpr (sizeof...(tSelection) == 0)
        return tObjects(call);
    else
        return std::apply([&](const tSelection&... selected) { return tObjects(call, selected...); },
                          *static_cast<const std::tuple<tSelection...>*>(selection));
}

template <class tKind, class tObjects, class... tSelection>
struct tGet {
    using tOutput = typename tKind::tOutput;

    static void work(tAccess& call, void* pointer, const void* selection) noexcept
    {
        tOutput* value = static_cast<tOutput*>(pointer);
        if (value)
            tKind::preset(*value);
        if (tKind::kChecksOutput ? call.canUse(value) : call.isClean())
            tKind::get(call, select<tObjects, tSelection...>(call, selection), value);
    }
    static void log(tAccess& call, const void* value) { tKind::log(call, static_cast<const tOutput*>(value)); }

    static constexpr tAccessSteps kSteps{tLogType::attributeOfGet, tKind::logPointer, work, log};
};

template <class tKind, class tObjects, class... tSelection>
struct tSet {
    using tInput = typename tKind::tInput;

    static void logValue(tAccess& call, const void* value)
    {
        tKind::logPointer(call, value);
        tKind::log(call, static_cast<const tInput*>(value));
    }
    static void work(tAccess& call, void* value, const void* selection) noexcept
    {
        if (call.canUse(value))
            tKind::set(call, select<tObjects, tSelection...>(call, selection), *static_cast<const tInput*>(value));
    }

    static constexpr tAccessSteps kSteps{tLogType::attributeOfSet, logValue, work, nullptr};
};

template <class tKind, class tObjects, class... tSelection>
struct tReset {
    static void work(tAccess& call, void*, const void* selection) noexcept
    {
        if (call.isClean())
            tKind::reset(call, select<tObjects, tSelection...>(call, selection));
    }

    static constexpr tAccessSteps kSteps{tLogType::attributeOfSet, nullptr, work, nullptr};
};

} // namespace nSteps

template <class tKind, class tObjects>
int32_t get(const tAccessor& accessor, const tArguments& arguments, typename tKind::tOutput* value,
            auto... selection) noexcept
{
    const std::tuple selected{selection...};
    return access(accessor, arguments, nSteps::tGet<tKind, tObjects, decltype(selection)...>::kSteps, value, &selected);
}

template <class tKind, class tObjects>
int32_t set(const tAccessor& accessor, const tArguments& arguments, const typename tKind::tInput* value,
            auto... selection) noexcept
{
    const std::tuple selected{selection...};
    return access(accessor, arguments, nSteps::tSet<tKind, tObjects, decltype(selection)...>::kSteps,
                  const_cast<typename tKind::tInput*>(value), &selected);
}

template <class tKind, class tObjects>
int32_t reset(const tAccessor& accessor, const tArguments& arguments, auto... selection) noexcept
{
    const std::tuple selected{selection...};
    return access(accessor, arguments, nSteps::tReset<tKind, tObjects, decltype(selection)...>::kSteps, nullptr,
                  &selected);
}

// The same for an attribute that has a function of its own; `tOwner` says what that takes in front of the value.

template <class tKind, class tOwner, class tFunction>
int32_t getThrough(tFunction* function, const tAccessor& accessor, const tArguments& arguments,
                   typename tKind::tOutput* value)
{
    return get<tKind, tServedBy<tOwner, tFunction*>>(accessor, arguments, value, function);
}

template <class tKind, class tOwner, class tFunction>
int32_t setThrough(tFunction* function, const tAccessor& accessor, const tArguments& arguments,
                   const typename tKind::tInput* value)
{
    return set<tKind, tServedBy<tOwner, tFunction*>>(accessor, arguments, value, function);
}

template <class tOwner, class tFunction>
int32_t resetThrough(tFunction* function, const tAccessor& accessor, const tArguments& arguments)
{
    return reset<tNoValue, tServedBy<tOwner, tFunction*>>(accessor, arguments, function);
}

} // namespace nQOVNAI100::nProperties
