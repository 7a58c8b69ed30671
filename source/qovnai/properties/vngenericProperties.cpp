// The accessors that serve any attribute of one value kind on a task's channels, devices, timing, reader or writer.
#include "qovnai/genericProperties.h"
#include "qovnai/properties/accessors.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

// Needs only the task and the identifier, so there are no names to select. The caller's variable
// goes straight to the framework function.
struct tAllDevices {
    explicit tAllDevices(tAccess& access) : call(access) {}

    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        getDeviceAttribute<tClass>(call.task(), call.id, value, call.status);
    }
    template <class tClass>
    void set(const tValueOf<tClass>& value) const
    {
        setDeviceAttribute<tClass>(call.task(), call.id, value, call.status);
    }
    template <class tClass>
    void reset() const
    {
        resetDeviceAttribute<tClass>(call.task(), call.id, call.status);
    }

    tAccess& call;
};

struct tNamedDevices {
    // `names` is already constructed when the body runs, though it is declared after `call`,
    // because members are initialised before the body.
    explicit tNamedDevices(tAccess& access) : call(access) { access.selectDevices(names); }

    /// The framework chooses one object to answer for all, so nothing is compared.
    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        // Verification comes before the read, so the value is taken from a task whose attributes
        // have been checked. The steps do not stop at an error themselves; they hand on the same
        // status.
        verifyAttributes(call.task(), call.status);
        iAttribute* object = getDeviceMultiAttributePtr(call.task(), names, call.id, call.status);
        // A null result of the cast leaves `value` as it was. If the status then says the class is
        // wrong, `shouldRetry` lets a retried kind ask again with its other class. The status is
        // checked after the read, so a value that failed to be read is dropped here, unlike in
        // `tReaderOrWriter`.
        if (tClass* attribute = castToAttribute<tClass>(object, call.status))
            if (const auto& inEffect = readAttribute(*attribute, call.status); call.isClean())
                value = inEffect;
    }
    template <class tClass>
    void set(const tValueOf<tClass>& value) const
    {
        // Gets the whole list of names, whereas `get` reads from a single object.
        setDeviceMultiAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
    template <class tClass>
    void reset() const
    {
        resetDeviceMultiAttribute<tClass>(call.task(), names, call.id, call.status);
    }

    tAccess& call;
    tNameList names;
};

enum class tDirection { read, write };

// The direction matters only in `object`; everything else is the same for a reader and a writer.
template <tDirection kDirection>
struct tReaderOrWriter {
    explicit tReaderOrWriter(tAccess& access) : call(access) {}

    /// Gives the value even when its retrieval failed.
    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        verifyAttributes(call.task(), call.status);
        // Only a failed cast keeps `value` unchanged, because no status check follows the read.
        if (tClass* attribute = castToAttribute<tClass>(object(), call.status))
            value = readAttribute(*attribute, call.status);
    }
    template <class tClass>
    void set(const tValueOf<tClass>& value) const
    {
        // `object()` puts a failed lookup into the same status that this call receives, so the
        // error is there before the function starts.
        setSoleAttribute<tClass>(call.task(), object(), value, call.status);
    }
    template <class tClass>
    void reset() const
    {
        resetSoleAttribute<tClass>(call.task(), object(), call.status);
    }

    iAttribute* object() const
    {
        // The choice compiles only while both functions have the same signature. The unused one is
        // never called.
        const auto fetch = kDirection == tDirection::read ? getReadAttributePtr : getWriteAttributePtr;
        return fetch(call.task(), call.id, call.status);
    }

    tAccess& call;
};

using tTaskReader = tReaderOrWriter<tDirection::read>;
using tTaskWriter = tReaderOrWriter<tDirection::write>;

// Hides only the `get` of `tChannels`; the constructor, `set` and `reset` stay the base's. Nothing
// needs to be virtual, because the kinds take the objects by their static type.
struct tDesiredOfChannels : tChannels {
    using tChannels::tChannels;

    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        getChannelDesiredAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
};

// The same arrangement for timing, with the names that `tTiming` holds.
struct tDesiredOfTiming : tTiming {
    using tTiming::tTiming;

    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        getTimingDesiredAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
};

constexpr tFamily kDesired{.source = kHandWrittenSource};
// Differs from `kDesired` in `logsIDFirst` alone. Each row of the desired table says which of the
// two it uses.
constexpr tFamily kDesiredWithIDFirst{.source = kHandWrittenSource, .logsIDFirst = true};

} // namespace

// The accessor is a compile-time constant with static storage, so one object serves every call. A
// kind or objects type with a comma of its own would be split into two macro arguments, so rows
// need an alias, such as `tI32OrI64` or `tTaskReader`.
#define GET_IN(family, name, tValue, tObjects, tKind, ...)                                                             \
    QOVNAI_GETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        static constexpr tAccessor kCalled{family, #name, nullptr, {__VA_ARGS__}};                                     \
        return get<tKind, tObjects>(kCalled, {subject, activeProperty, attributeID, errorInfo}, value);                \
    }
// Puts `kOnTask` in front and lets the row's arguments fall into the parameters of `GET_IN`.
#define GET(...) GET_IN(kOnTask, __VA_ARGS__)
// Only reorders: the rows name the family near the end, `GET_IN` wants it first.
#define GET_DESIRED(name, tValue, tObjects, tKind, family, line) GET_IN(family, name, tValue, tObjects, tKind, line)
#define SET(name, tValue, tObjects, tKind, ...)                                                                        \
    QOVNAI_SETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        static constexpr tAccessor kCalled{kOnTask, #name, nullptr, {__VA_ARGS__}};                                    \
        return set<tKind, tObjects>(kCalled, {subject, activeProperty, attributeID, errorInfo}, value);                \
    }
// Gives no lines, so that part of the accessor keeps its defaults. The kind still matters, since
// its class picks the `reset` instantiation.
#define RESET(name, tObjects, tKind)                                                                                   \
    QOVNAI_RESETTER(name, tTask)                                                                                       \
    {                                                                                                                  \
        static constexpr tAccessor kCalled{kOnTask, #name};                                                            \
        return nProperties::reset<tKind, tObjects>(kCalled, {subject, activeProperty, attributeID, errorInfo});        \
    }

// Each table calls the macros once per row, so a function is added or removed in the table and not
// here.
QOVNAI_CHANNEL_PROPERTIES(GET, SET, RESET)
QOVNAI_DEVICE_PROPERTIES(GET, SET, RESET)
QOVNAI_TIMING_PROPERTIES(GET, SET, RESET)
QOVNAI_READER_PROPERTIES(GET, SET, RESET)
QOVNAI_WRITER_PROPERTIES(GET, SET, RESET)
QOVNAI_DESIRED_PROPERTIES(GET_DESIRED)

int32_t getDeviceI32Enum(tTask* task, uint32_t attributeID, int32_t* value, tErrorOut* errorInfo) noexcept
{
    // Written out because there is no active object to pass. `tEnum` presets the output to -1, and
    // that is what the caller finds if no value is read. The number takes the place of the lines
    // that a row gives to `GET`.
    return get<tEnum, tAllDevices>({kOnWholeTask, "getDeviceI32Enum", nullptr, {15885}},
                                   {task, nullptr, attributeID, errorInfo}, value);
}

int32_t setDeviceI32Enum(tTask* task, uint32_t attributeID, const int32_t* value, tErrorOut* errorInfo) noexcept
{
    // No preset here: a set reads the caller's value and does not change it.
    return set<tEnum, tAllDevices>({kOnWholeTask, "setDeviceI32Enum"}, {task, nullptr, attributeID, errorInfo}, value);
}

int32_t resetDeviceI32Enum(tTask* task, uint32_t attributeID, tErrorOut* errorInfo) noexcept
{
    // `tEnum` only supplies the attribute class, 32-bit signed, as no value is passed.
    return nProperties::reset<tEnum, tAllDevices>({kOnWholeTask, "resetDeviceI32Enum"},
                                                  {task, nullptr, attributeID, errorInfo});
}
