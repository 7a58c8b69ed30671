// Values that take memory, or that a coercion may change, are copied aside first and moved into place afterwards.
// Moving cannot fail, so a lack of memory leaves no damaged value in an attribute and cannot stop a rollback. A number
// without a coercion is stored in place, which cannot fail either.
#include "qotov/tAttribute.h"

#include "qovota/attributeWalks.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "tAttribute";

template <class T, class S>
bool holds(const tAttribute<T, S>& attribute, const T& value, tAttributeState state)
{
    return attribute.state == state && valuesAgree(attribute.desiredValue, value);
}

/// The fields that a set changes.
template <class T, class S>
struct tSetting {
    tAttributeState state;
    uint32_t verified;
    T desiredValue;
    T coercedValue;

    /// False, with an error, when a copy failed or the status held one already.
    bool isComplete(tStatus2& status) const
    {
        checkValueAllocation<tAttribute<T, S>>(desiredValue, status);
        checkValueAllocation<tAttribute<T, S>>(coercedValue, status);
        return status.isNotFatal();
    }

    void moveInto(tAttribute<T, S>& attribute)
    {
        attribute.state = state;
        attribute.verified = verified;
        attribute.desiredValue = std::move(desiredValue);
        attribute.coercedValue = std::move(coercedValue);
    }
};

/// The result of a change once the committal strategy, if there is one, has had its say.
uint32_t commit(tAttributeBase& attribute, uint32_t changed, tStatus2& status)
{
    return attribute.committalStrategy && status.isNotFatal() ? attribute._invokeCommittalStrategy(status) : changed;
}

template <class T, class S, class tChange>
uint32_t changeObserved(tAttributeObservable<T, S>& attribute, tStatus2& status, tChange change)
{
    using tPlain = tAttribute<T, S>;

    if (status.isFatal())
        return 0;
    iAttributeObserver* const observer = attribute.observer;
    if (!observer)
        return commit(attribute, change(), status);

    tPlain snapshot = attribute;
    for (const T* value : {&snapshot.defaultValue, &snapshot.desiredValue, &snapshot.coercedValue})
        checkValueAllocation<tPlain>(*value, status);

    const uint32_t changed = change();
    if (status.isFatal())
        return changed;

    observer->notifyChange(snapshot, attribute, status);
    if (status.isFatal()) {
        static_cast<tPlain&>(attribute) = std::move(snapshot);
        attribute.observer = observer;
        return 0;
    }
    return commit(attribute, changed, status);
}

} // namespace

void checkWstringAllocation(const tWideString& value, tStatus2& status)
{
    checkAllocation(value, {kSource, 445}, status);
}

void checkChannelNameAllocation(const tWideString& value, tStatus2& status)
{
    checkAllocation(value, {kSource, 454}, status);
}

void checkScaleNameAllocation(const tWideString& value, tStatus2& status)
{
    checkAllocation(value, {kSource, 463}, status);
}

void checkI32VectorAllocation(const tVector<int32_t>& value, tStatus2& status)
{
    checkAllocation(value, {kSource, 471}, status);
}

void checkF64VectorAllocation(const tVector<double>& value, tStatus2& status)
{
    checkAllocation(value, {kSource, 503}, status);
}

void checkStringVectorAllocation(const tVector<tWideString>& value, tStatus2& status)
{
    for (const tWideString& text : value)
        checkAllocation(text, {kSource, 513}, status);
    if (value.storageFailed())
        setStatus(status, kErrorOutOfMemory, {kSource, 515});
}

namespace {

/// False, with an error when the owner refuses and no committal strategy decides, when the attribute may not change.
/// `kIsClean` says that the caller has found no error in the status.
template <bool kIsClean = false, class T, class S>
[[gnu::always_inline]] inline bool admitsChange(tAttribute<T, S>& attribute, tStatus2& status)
{
    if (!kIsClean && status.isFatal())
        return false;
    if (attribute.owner->refusesChange(status) && !attribute.committalStrategy) {
        attribute.setStatusAndDescription(kErrorAttributeChangeRefused, status);
        return false;
    }
    return true;
}

/// A number cannot fail to be copied, so without a coercion it goes straight into place.
template <class T, class S>
[[gnu::always_inline]] inline uint32_t storeNumber(tAttribute<T, S>& attribute, const T& value, tAttributeState state,
                                                   const tStatus2& status)
{
    if (status.isFatal())
        return 0;
    attribute.state = state;
    attribute.verified = 0;
    attribute.desiredValue = value;
    attribute.coercedValue = value;
    return 1;
}

/// Stores a value that is copied aside first, for its coercion or because its copy can fail.
template <class T, class S>
[[gnu::noinline]] uint32_t storeCopy(tAttribute<T, S>& attribute, const T& value, tAttributeState state,
                                     tStatus2& status)
{
    tSetting<T, S> setting{state, 0, value, value};
    if (attribute.coercionStrategy && setting.isComplete(status))
        attribute.coercionStrategy->coerce(setting.coercedValue, attribute.id, attribute.coercionContext, status);
    if (!setting.isComplete(status))
        return 0;
    setting.moveInto(attribute);
    return 1;
}

/// Stores a value once the attribute admits the change.
template <class T, class S>
[[gnu::always_inline]] inline uint32_t store(tAttribute<T, S>& attribute, const T& value, tAttributeState state,
                                             tStatus2& status)
{
    if constexpr (std::is_trivially_copyable_v<T>)
        if (!attribute.coercionStrategy)
            return storeNumber(attribute, value, state, status);
    return storeCopy(attribute, value, state, status);
}

/// `setValue`, which can be told that the attribute does not hold the value already.
template <class T, class S>
[[gnu::noinline]] uint32_t setValueUnlessHeld(tAttribute<T, S>& attribute, const T& value, tAttributeState state,
                                              bool mayHold, tStatus2& status)
{
    if (!admitsChange(attribute, status))
        return 0;
    if (mayHold && holds(attribute, value, state))
        return 0;
    return store(attribute, value, state, status);
}

} // namespace

template <class T, class S>
uint32_t setValue(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tAttributeState state,
                  tStatus2& status)
{
    return setValueUnlessHeld(attribute, value, state, true, status);
}

template <class T, class S>
uint32_t setAndCommit(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tAttributeState state,
                      tStatus2& status)
{
    if (!attribute.committalStrategy)
        return setValue(attribute, value, state, status);
    if (status.isFatal())
        return 0;

    tSetting<T, S> saved{attribute.state, attribute.verified, attribute.desiredValue, attribute.coercedValue};
    if (!saved.isComplete(status))
        return 0;

    setValue(attribute, value, state, status);
    const uint32_t changed = attribute._invokeCommittalStrategy(status);
    if (status.isNotFatal())
        return changed;
    saved.moveInto(attribute);
    return 0;
}

template <class T, class S>
uint32_t reset(tAttribute<T, S>& attribute, tStatus2& status)
{
    if (status.isFatal())
        return 0;

    // It counts as reset, and as changed, even when the default cannot be copied.
    attribute.state = tAttributeState::reset;
    attribute.verified = 0;
    tSetting<T, S> setting{attribute.state, attribute.verified, attribute.defaultValue, attribute.defaultValue};
    if (setting.isComplete(status))
        setting.moveInto(attribute);
    return 1;
}

/// `setAttribute`, compiled into the steps of the walks too, which take a step only while the status is clean.
template <bool kIsClean = false, class T, class S>
[[gnu::always_inline]] inline uint32_t setPlain(tAttribute<T, S>& attribute, const T& value, tAttributeState state,
                                                tStatus2& status)
{
    if (attribute.committalStrategy)
        return setAndCommit(attribute, value, state, status);
    if (holds(attribute, value, state))
        return 0;
    // A number is set here, without another call.
    if constexpr (std::is_trivially_copyable_v<T>)
        return admitsChange<kIsClean>(attribute, status) ? store(attribute, value, state, status) : 0;
    else
        return setValueUnlessHeld(attribute, value, state, false, status);
}

template <class T, class S>
uint32_t setAttribute(tAttribute<T, S>& attribute, const std::type_identity_t<T>& value, tAttributeState state,
                      tStatus2& status)
{
    return setPlain(attribute, value, state, status);
}

template <class T, class S>
uint32_t resetAttribute(tAttribute<T, S>& attribute, tStatus2& status)
{
    return commit(attribute, reset(attribute, status), status);
}

template <class T, class S>
uint32_t setAttribute(tAttributeObservable<T, S>& attribute, const std::type_identity_t<T>& value, tStatus2& status)
{
    return changeObserved(attribute, status,
                          [&] { return setValue(attribute, value, tAttributeState::setByUser, status); });
}

template <class T, class S>
uint32_t resetAttribute(tAttributeObservable<T, S>& attribute, tStatus2& status)
{
    return changeObserved(attribute, status, [&] { return reset(attribute, status); });
}

template <class tClass>
nAttributeWalks::tChange nAttributeWalks::tSetter<tClass>::operator()(iAttribute* object) const
{
    return useAs<tClass, tMatch::orPlain>(object, tChange::wrongClass, status, [&](auto& attribute) {
        if constexpr (kIsObservable<std::remove_reference_t<decltype(attribute)>>)
            return setAttribute(attribute, value, status) ? tChange::made : tChange::none;
        else
            return setPlain<true>(attribute, value, tAttributeState::setByUser, status) ? tChange::made : tChange::none;
    });
}

#define INSTANTIATE_PLAIN(tClass)                                                                                      \
    template uint32_t setValue(tClass&, const tValueOf<tClass>&, tAttributeState, tStatus2&);                          \
    template uint32_t setAndCommit(tClass&, const tValueOf<tClass>&, tAttributeState, tStatus2&);                      \
    template uint32_t setAttribute(tClass&, const tValueOf<tClass>&, tAttributeState, tStatus2&);                      \
    template uint32_t reset(tClass&, tStatus2&);                                                                       \
    template uint32_t resetAttribute(tClass&, tStatus2&);                                                              \
    template struct nAttributeWalks::tSetter<tClass>

#define INSTANTIATE_OBSERVABLE(tClass)                                                                                 \
    template uint32_t setAttribute(tClass&, const tValueOf<tClass>&, tStatus2&);                                       \
    template uint32_t resetAttribute(tClass&, tStatus2&);                                                              \
    template struct nAttributeWalks::tSetter<tClass>

INSTANTIATE_PLAIN(tI32Attribute);
INSTANTIATE_PLAIN(tU32Attribute);
INSTANTIATE_PLAIN(tI64Attribute);
INSTANTIATE_PLAIN(tU64Attribute);
INSTANTIATE_PLAIN(tF64Attribute);
INSTANTIATE_PLAIN(tTimeAttribute);
INSTANTIATE_PLAIN(tWstringAttribute);
INSTANTIATE_PLAIN(tWstringChanAttribute);
INSTANTIATE_PLAIN(tWstringScaleAttribute);
INSTANTIATE_PLAIN(tI32VtrAttribute);
INSTANTIATE_PLAIN(tF64VtrAttribute);
INSTANTIATE_PLAIN(tWstringVtrAttribute);
INSTANTIATE_OBSERVABLE(tI32ObservableAttribute);
INSTANTIATE_OBSERVABLE(tF64ObservableAttribute);
INSTANTIATE_OBSERVABLE(tWstringObservableAttribute);
INSTANTIATE_OBSERVABLE(tWstringObservableChanAttribute);

} // namespace nQOVNAI100
