// The attributes of what is reached without a task: devices, physical channels, scales, switches, timing sources,
// stored objects and the system.
#include "qokrxfu/configurationAttributes.h"
#include "qokrxfu/systemAttributes.h"
#include "qovnai/configurationProperties.h"
#include "qovnai/properties/accessors.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

// The system needs no name, so there is nothing to convert before the call. It holds a reference
// into the `tAccess` and must not outlive it.
struct tOfSystem {
    explicit tOfSystem(tAccess& access) : status(access.status) {}
    void invoke(auto function, auto& value) const { function(value, status); }

    tStatus2& status;
};

// Families built here differ only in the log entry for the active object. The pointer is kept, so
// it must point to text that lasts, such as a literal.
constexpr tFamily loggedAs(const char* objectEntry)
{
    return {.subject = tSubject::session, .activeEntry = objectEntry};
}

constexpr tFamily kDevice = loggedAs("activeDevice");
constexpr tFamily kChannel = loggedAs("activeChannel");
constexpr tFamily kScale = loggedAs("activeScale");
// The subject is the session here too; only the log entry speaks of a task.
constexpr tFamily kTask = loggedAs("activeTask");
constexpr tFamily kPhysicalChannel = loggedAs("activePhysicalChannels");
constexpr tFamily kTimingSource = loggedAs("activeTimingSource");
constexpr tFamily kSwitchChannel = loggedAs("activeSwitchChannel");
constexpr tFamily kSystem = loggedAs(kUnlogged);

/// The lines of its statuses are a hundred times its identifier and a little more, fifty more for a set.
consteval tAccessor accessorOf(std::string_view name, const tFamily& family, const char* apiName, const char* valueName)
{
    const uint32_t line = identifierIn(name) * 100 + (name.starts_with("set") ? 50 : 0);
    return {family, apiName, valueName, {line}, {line + 1}};
}

} // namespace

// The row's name does three jobs: it names the function defined here, picks the framework function
// of the same name in `nQOVOTA100`, and gives the status lines. Renaming a row therefore affects
// all three, while the logged name comes separately from `apiName`.
#define GET(name, tValue, family, tKind, apiName, valueName)                                                           \
    QOVNAI_GETTER(name, void, tValue)                                                                                  \
    {                                                                                                                  \
        return getThrough<tKind, tOfNamedObject>(nQOVOTA100::name, accessorOf(#name, family, apiName, valueName),      \
                                                 {subject, activeProperty, attributeID, errorInfo}, value);            \
    }
#define SET(name, tValue, family, tKind, apiName, valueName)                                                           \
    QOVNAI_SETTER(name, void, tValue)                                                                                  \
    {                                                                                                                  \
        return setThrough<tKind, tOfNamedObject>(nQOVOTA100::name, accessorOf(#name, family, apiName, valueName),      \
                                                 {subject, activeProperty, attributeID, errorInfo}, value);            \
    }
// Without an active object there is no such parameter, hence the null pointer in its place.
#define GET_OF_SYSTEM(name, tValue, tKind, apiName, valueName)                                                         \
    QOVNAI_SUBJECT_GETTER(name, void, tValue)                                                                          \
    {                                                                                                                  \
        return getThrough<tKind, tOfSystem>(nQOVOTA100::name, accessorOf(#name, kSystem, apiName, valueName),          \
                                            {subject, nullptr, attributeID, errorInfo}, value);                        \
    }

QOVNAI_NAMED_OBJECT_PROPERTIES(GET, SET)
QOVNAI_SYSTEM_PROPERTIES(GET_OF_SYSTEM)
