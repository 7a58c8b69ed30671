// What the library does to one attribute object: narrow it to its class, read it, set it and reset it.
//
// The sets and resets give 1 when they changed the attribute and 0 when they did not or failed; where a committal
// strategy runs, they give its result. Under an error they do nothing. After a change it is for the caller to mark the
// task's attributes as not verified. All of them are compiled once, for the classes of qokrxfu/tAttribute.h.
#pragma once

#include <concepts>

#include "qokrxfu/attributes.h"
#include "qomarlock/caseFolding.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

template <class tClass>
using tValueOf = typename tClass::tValueType;

template <class tClass>
inline constexpr bool kIsObservable = !std::same_as<tClass, typename tClass::tPlain>;

/// The object as a `tClass`. A null object or one of another class gives null and a bare `kErrorWrongClass`, which
/// callers take as the hint to try a wider type. For a status that holds no error.
template <class tClass>
tClass* castCleanToAttribute(iAttribute* object, tStatus2& status)
{
    tClass* attribute = nQOKEL100::objectCast<tClass>(object);
    if (!attribute) [[unlikely]]
        status.setCode(kErrorWrongClass);
    return attribute;
}

/// The same for any status; null under an error.
template <class tClass>
tClass* castToAttribute(iAttribute* object, tStatus2& status)
{
    return status.isFatal() ? nullptr : castCleanToAttribute<tClass>(object, status);
}

inline constexpr auto& castToF64Attribute = castToAttribute<tF64Attribute>;
inline constexpr auto& castToU64Attribute = castToAttribute<tU64Attribute>;

/// Numbers by value, so a NaN equals nothing; texts ignoring case; vectors element by element.
template <std::equality_comparable T>
bool valuesAgree(const T& left, const T& right)
{
    return left == right;
}

inline bool valuesAgree(const tWideString& left, const tWideString& right)
{
    return equalsIgnoringCase(left, right);
}

template <class T>
bool valuesAgree(const tVector<T>& left, const tVector<T>& right)
{
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i)
        if (!valuesAgree(left[i], right[i]))
            return false;
    return true;
}

// These report a value that lost something for lack of memory.
void checkWstringAllocation(const tWideString& value, tStatus2& status);
void checkChannelNameAllocation(const tWideString& value, tStatus2& status);
void checkScaleNameAllocation(const tWideString& value, tStatus2& status);
void checkI32VectorAllocation(const tVector<int32_t>& value, tStatus2& status);
void checkF64VectorAllocation(const tVector<double>& value, tStatus2& status);
void checkStringVectorAllocation(const tVector<tWideString>& value, tStatus2& status);

/// The check that goes with the class; numbers need none.
template <class tClass>
void checkValueAllocation(const tValueOf<tClass>& value, tStatus2& status)
{
    using tPlain = typename tClass::tPlain;
    if constexpr (std::same_as<tPlain, tWstringAttribute>)
        checkWstringAllocation(value, status);
    else if constexpr (std::same_as<tPlain, tWstringChanAttribute>)
        checkChannelNameAllocation(value, status);
    else if constexpr (std::same_as<tPlain, tWstringScaleAttribute>)
        checkScaleNameAllocation(value, status);
    else if constexpr (std::same_as<tPlain, tI32VtrAttribute>)
        checkI32VectorAllocation(value, status);
    else if constexpr (std::same_as<tPlain, tF64VtrAttribute>)
        checkF64VectorAllocation(value, status);
    else if constexpr (std::same_as<tPlain, tWstringVtrAttribute>)
        checkStringVectorAllocation(value, status);
    else
        static_assert(std::is_trivially_copyable_v<tValueOf<tClass>>);
}

/// The value in effect, fetched first if it has to be.
template <class T, class S>
const T& readAttribute(tAttribute<T, S>& attribute, tStatus2& status)
{
    if (attribute.retrievalStrategy)
        attribute._invokeRetrievalStrategy(status);
    return attribute.coercedValue;
}

/// Coerces the value and stores it with that state, unless the attribute holds both already. Commits nothing. The
/// owner may refuse (`kErrorAttributeChangeRefused`) only where there is no committal strategy to decide.
template <class T, class S>
uint32_t setValue(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tAttributeState state,
                  tStatus2& status);

/// `setValue`, and the commit if there is a committal strategy, also of an unchanged value. A failure leaves the
/// attribute as it was.
template <class T, class S>
uint32_t setAndCommit(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tAttributeState state,
                      tStatus2& status);

/// Back to the default value. Asks no owner and no strategy.
template <class T, class S>
uint32_t reset(tAttribute<T, S>& attribute, tStatus2& status);

/// `setAndCommit`, but to repeat an earlier set is no change that an owner could refuse.
template <class T, class S>
uint32_t setAttribute(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tAttributeState state,
                      tStatus2& status);

/// A user's set.
template <class T, class S>
uint32_t setAttribute(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tStatus2& status)
{
    return setAttribute(attribute, value, tAttributeState::setByUser, status);
}

/// A user's reset: `reset` and the commit. A failed commit is not rolled back.
template <class T, class S>
uint32_t resetAttribute(tAttribute<T, S>& attribute, tStatus2& status);

// A user's set and reset of an observable attribute. The observer is told even when the value stays the same, and its
// veto restores every field. The commit follows; its failure is not rolled back.
template <class T, class S>
uint32_t setAttribute(tAttributeObservable<T, S>& attribute, const std::type_identity_t<T>& value, tStatus2& status);
template <class T, class S>
uint32_t resetAttribute(tAttributeObservable<T, S>& attribute, tStatus2& status);

} // namespace nQOVNAI100
