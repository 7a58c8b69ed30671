// The framework's attribute objects. The framework makes and owns them; their users change the fields in place, under
// the task's lock (see qotov/tAttribute.h).
#pragma once

#include "qokrxfu/types.h"
#include "qozubu/tZJTimeAbsolute.h"

namespace nQOTOV200 {

using nQOKEL100::makeClassID;
using nQOKEL100::tClassID;
using nQOKRXA100::tAttributeID;
using nQOKRXS100::tVector;
using nQOKRXS100::tWideString;
using nQORUSK100::tStatus2;

class iAttribute : public nQOKEL100::tObject {
public:
    virtual tAttributeID getAttributeID() const = 0;
};

// Only the framework looks into these.
class iAttributeTransaction;
class iCommittalStrategy;
class iRetrievalStrategy;

/// The channel, device or other object that holds an attribute.
class iAttributeOwner {
public:
    virtual bool refusesChange(tStatus2& status) = 0;

protected:
    ~iAttributeOwner() = default;
};

template <class T>
class iCoercionStrategy {
public:
    /// Adjusts a desired value to one that the hardware can do.
    virtual void coerce(T& value, tAttributeID id, void* context, tStatus2& status) = 0;

protected:
    ~iCoercionStrategy() = default;
};

class iAttributeObserver {
public:
    /// An error in the status vetoes the change.
    virtual void notifyChange(iAttribute& before, iAttribute& after, tStatus2& status) = 0;

protected:
    ~iAttributeObserver() = default;
};

/// Where an attribute's value comes from.
enum class tAttributeState : uint32_t {
    reset = 0,
    setByUser = 1,
    /// Derived from something else that the user gave, as a sample rate is from a waveform's dt.
    setImplicitly = 2,
    constructed = 3,
};

class tAttributeBase : public iAttribute {
public:
    explicit tAttributeBase(tAttributeID attributeID) : id(attributeID) {}

    tAttributeID getAttributeID() const override { return id; }

    /// Needs a committal strategy. Non-zero when the task's attributes must be verified again.
    KYREX_API uint32_t _invokeCommittalStrategy(tStatus2& status);
    /// Needs a retrieval strategy. Refreshes the coerced value.
    KYREX_API void _invokeRetrievalStrategy(tStatus2& status);
    /// Merges the code with a description of this attribute.
    KYREX_API void setStatusAndDescription(int32_t code, tStatus2& status) const;

    tAttributeID id;
    iAttributeOwner* owner = nullptr;
    /// Present when a change takes effect at once.
    iCommittalStrategy* committalStrategy = nullptr;
    /// Present when the value in effect must be fetched.
    iRetrievalStrategy* retrievalStrategy = nullptr;
    uint32_t verified = 0;
    tAttributeState state = tAttributeState::constructed;
};

// How the framework stores a value. Attributes that differ only in this are of different classes.
struct tAttributeSerializationStrategy {
    static constexpr std::string_view kName = "plain";
};
struct tChannelNameAttributeSerializationStrategy {
    static constexpr std::string_view kName = "channelName";
};
struct tScaleNameAttributeSerializationStrategy {
    static constexpr std::string_view kName = "scaleName";
};

/// Exists for the types that an attribute can hold.
template <class T>
extern const tClassID kValueTypeID;
template <>
inline constexpr tClassID kValueTypeID<uint8_t> = makeClassID("u8");
template <>
inline constexpr tClassID kValueTypeID<int32_t> = makeClassID("i32");
template <>
inline constexpr tClassID kValueTypeID<uint32_t> = makeClassID("u32");
template <>
inline constexpr tClassID kValueTypeID<int64_t> = makeClassID("i64");
template <>
inline constexpr tClassID kValueTypeID<uint64_t> = makeClassID("u64");
template <>
inline constexpr tClassID kValueTypeID<double> = makeClassID("f64");
template <>
inline constexpr tClassID kValueTypeID<tZJTimeAbsolute> = makeClassID("time");
template <>
inline constexpr tClassID kValueTypeID<tWideString> = makeClassID("wstring");
template <class T>
inline constexpr tClassID kValueTypeID<tVector<T>> = makeClassID("vector", kValueTypeID<T>);

template <class T, class S = tAttributeSerializationStrategy>
class tAttribute : public tAttributeBase {
public:
    using tValueType = T;
    /// The class without an observer.
    using tPlain = tAttribute;

    static constexpr auto ___classID = makeClassID("nQOTOV200::tAttribute", makeClassID(S::kName, kValueTypeID<T>));

    using tAttributeBase::tAttributeBase;

    void* dynamicCast(tClassID classID) override { return classID == ___classID ? this : nullptr; }

    T defaultValue{};
    /// What was last asked for.
    T desiredValue{};
    /// What is in effect.
    T coercedValue{};
    iCoercionStrategy<T>* coercionStrategy = nullptr;
    void* coercionContext = nullptr;
};

template <class T, class S = tAttributeSerializationStrategy>
class tAttributeObservable : public tAttribute<T, S> {
public:
    static constexpr auto ___classID = makeClassID("nQOTOV200::tAttributeObservable", tAttribute<T, S>::___classID);

    using tAttribute<T, S>::tAttribute;

    void* dynamicCast(tClassID classID) override
    {
        return classID == ___classID ? this : tAttribute<T, S>::dynamicCast(classID);
    }

    iAttributeObserver* observer = nullptr;
};

// The classes that exist. Booleans are U32, enumerations I32.
using tI32Attribute = tAttribute<int32_t>;
using tU32Attribute = tAttribute<uint32_t>;
using tI64Attribute = tAttribute<int64_t>;
using tU64Attribute = tAttribute<uint64_t>;
using tF64Attribute = tAttribute<double>;
using tTimeAttribute = tAttribute<tZJTimeAbsolute>;
using tWstringAttribute = tAttribute<tWideString>;
using tWstringChanAttribute = tAttribute<tWideString, tChannelNameAttributeSerializationStrategy>;
using tWstringScaleAttribute = tAttribute<tWideString, tScaleNameAttributeSerializationStrategy>;
using tI32VtrAttribute = tAttribute<tVector<int32_t>>;
using tF64VtrAttribute = tAttribute<tVector<double>>;
using tWstringVtrAttribute = tAttribute<tVector<tWideString>>;
using tI32ObservableAttribute = tAttributeObservable<int32_t>;
using tF64ObservableAttribute = tAttributeObservable<double>;
using tWstringObservableAttribute = tAttributeObservable<tWideString>;
using tWstringObservableChanAttribute = tAttributeObservable<tWideString, tChannelNameAttributeSerializationStrategy>;

} // namespace nQOTOV200
