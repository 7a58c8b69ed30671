// The capabilities of a device in the caller's configuration session.
#include "qokrxfu/deviceCapabilities.h"
#include "qovnai/capabilityProperties.h"
#include "qovnai/properties/accessors.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

// Separates lists from single values in `tCapabilities::get`: only a list has an empty form that
// can stand for "not supported".
template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<tVector<T>> = true;

/// The framework is not asked when the name or the value could not be converted.
struct tCapabilities : tOfNamedObject {
    using tOfNamedObject::tOfNamedObject;

    // Changes `value` only on success. Otherwise it keeps what the kind put there, which is zero
    // or empty when it comes from `fetch`.
    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        // Made with the status, so a failure here also keeps the framework from being called.
        nQOLUMA100::tValue<tValueOf<tClass>> holder(call.status);
        if (call.isClean())
            getDeviceCapabilitiesAttribute(name, call.id, holder, call.status);

        // For a device without the attribute, a vector kind gets a cleared status and its still
        // empty vector, which `deliver` then converts like any other result. A scalar kind keeps
        // the error.
        const int32_t code = call.status.getCode();
        // A list that a device does not have is an empty one.
        const bool isLacking = code == kErrorAttributeNotSupported || code == kErrorAttributeNotSupportedByDevice;
        if (call.isClean())
            value = std::move(holder.value);
        else if (kIsVector<tValueOf<tClass>> && isLacking)
            call.status.clear();
    }

    template <class tClass>
    void set(const tValueOf<tClass>& value) const
    {
        // The kinds store without checking their own conversion. The check below is what stops,
        // for example, the 0 that `tF64U64::read` returns for a refused number from reaching the
        // device.
        const nQOLUMA100::tValue<tValueOf<tClass>> holder(value, call.status);
        if (call.isClean())
            setDeviceCapabilitiesAttribute(name, call.id, holder, call.status);
    }

    // The class goes unused, but the parameter must stay because `tKind::reset` calls
    // `reset<tClass>()`, with `void` for `tNoValue`.
    template <class>
    void reset() const
    {
        if (call.isClean())
            resetDeviceCapabilitiesAttribute(name, call.id, call.status);
    }
};

// A reset names no class, so its retry is the same call again.
using tOnce = tNoValue;
using tTwice = tRetried<tNoValue, tNoValue>;

// With this flag `deliver` also empties the output when the framework gave a value but its
// conversion failed.
constexpr tFamily kCapabilities{.subject = tSubject::session, .emptiesUnconvertedOutput = true};

} // namespace

// The names `subject`, `activeProperty`, `attributeID` and `errorInfo` must be the parameter names
// that `QOVNAI_GETTER` declares. Inside the macro `tKind` is the row's kind, not the class
// template. The null value name makes the log use its "paramValue" names.
#define GET(name, tValue, tKind, nameLine, ...)                                                                        \
    QOVNAI_GETTER(name, void, tValue)                                                                                  \
    {                                                                                                                  \
        return get<tKind, tCapabilities>({kCapabilities, #name, nullptr, {__VA_ARGS__}, {nameLine}},                   \
                                         {subject, activeProperty, attributeID, errorInfo}, value);                    \
    }
#define SET(name, tValue, tKind, nameLine)                                                                             \
    QOVNAI_SETTER(name, void, tValue)                                                                                  \
    {                                                                                                                  \
        return set<tKind, tCapabilities>({kCapabilities, #name, nullptr, {}, {nameLine}},                              \
                                         {subject, activeProperty, attributeID, errorInfo}, value);                    \
    }
#define RESET(name, tKind, nameLine)                                                                                   \
    QOVNAI_RESETTER(name, void)                                                                                        \
    {                                                                                                                  \
        return nProperties::reset<tKind, tCapabilities>({kCapabilities, #name, nullptr, {}, {nameLine}},               \
                                                        {subject, activeProperty, attributeID, errorInfo});            \
    }

// Each row goes to one of the three macros and defines one function, so the order of the macros'
// parameters must match the rows.
QOVNAI_CAPABILITY_PROPERTIES(GET, SET, RESET)

int32_t get304E(void* session, const tTextIn* device, uint32_t attributeID, tArrayOut<int32_t>* value,
                tErrorOut* errorInfo) noexcept
{
    // Passes everything on unchanged, so both names give the same result and the same error
    // output.
    return getCapabilitiesI32EnumVtrAP(session, device, attributeID, value, errorInfo);
}
