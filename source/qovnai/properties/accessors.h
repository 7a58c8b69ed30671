// An accessor is an operation, a value kind and its objects:
//
//   - the operation is one of the three templates below;
//   - the kind (valueKinds.h) knows how the value is preset, logged and converted, and of which class its attribute is;
//   - the objects (objects.h) know where that attribute is. They are selected only when the work can be done.
//
// The exports are rows of the tables in includes/qovnai/*Properties.h, which the files of this folder expand.
#pragma once

#include "qovnai/properties/objects.h"
#include "qovnai/properties/valueKinds.h"

namespace nQOVNAI100::nProperties {

// `selection` is what the objects need beside the call. It is no template argument, so that the accessors which differ
// only in their framework function share their code.

template <class tKind, class tObjects>
[[gnu::noinline]] int32_t get(const tAccessor& accessor, const tArguments& arguments, typename tKind::tOutput* value,
                              auto... selection) noexcept
{
    tAccess call(accessor, arguments, tLogType::attributeOfGet);
    if (call.log.isOpen()) [[unlikely]]
        tKind::logPointer(call, value);
    call.beginWork();
    if (value)
        tKind::preset(*value);
    if (tKind::kChecksOutput ? call.canUse(value) : call.isClean())
        tKind::get(call, tObjects(call, selection...), value);
    if (call.beginResults()) [[unlikely]]
        tKind::log(call, value);
    return call.endResults();
}

template <class tKind, class tObjects>
[[gnu::noinline]] int32_t set(const tAccessor& accessor, const tArguments& arguments,
                              const typename tKind::tInput* value, auto... selection) noexcept
{
    tAccess call(accessor, arguments, tLogType::attributeOfSet);
    if (call.log.isOpen()) [[unlikely]] {
        tKind::logPointer(call, value);
        tKind::log(call, value);
    }
    call.beginWork();
    if (call.canUse(value))
        tKind::set(call, tObjects(call, selection...), *value);
    call.beginResults();
    return call.endResults();
}

template <class tKind, class tObjects>
[[gnu::noinline]] int32_t reset(const tAccessor& accessor, const tArguments& arguments, auto... selection) noexcept
{
    tAccess call(accessor, arguments, tLogType::attributeOfSet);
    call.beginWork();
    if (call.isClean())
        tKind::reset(call, tObjects(call, selection...));
    call.beginResults();
    return call.endResults();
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
