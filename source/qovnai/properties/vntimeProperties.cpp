// The attributes whose value is a point in time.
#include "qovnai/properties/accessors.h"
#include "qovnai/taskProperties.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

constexpr tFamily timeFamily(const char* activeEntry, tEnding ending)
{
    return {.source = kHandWrittenSource,
            .logsTaskName = false,
            .activeEntry = activeEntry,
            .idEntry = kUniqueIDEntry,
            .errorEntry = kShortErrorEntry,
            .ending = ending};
}

template <class tObjects>
constexpr tFamily kFamilyOf = timeFamily("activeDevice", tEnding::logAfterLock);
template <>
constexpr tFamily kFamilyOf<tChannels> = timeFamily("activeProperty", tEnding::logAfterReport);

template <class tObjects>
constexpr tAccessor timeAccessor(const char* apiName, tAttributeID id)
{
    return {.family = kFamilyOf<tObjects>, .apiName = apiName, .valueName = "dateValuePtr", .ownID = id};
}

} // namespace

#define GET(name, tValue, tObjects, apiName)                                                                           \
    QOVNAI_GETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        return get<tTime, tObjects>(timeAccessor<tObjects>(apiName, identifierIn(#name)),                              \
                                    {subject, activeProperty, attributeID, errorInfo}, value);                         \
    }
#define SET(name, tValue, tObjects, apiName)                                                                           \
    QOVNAI_SETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        return set<tTime, tObjects>(timeAccessor<tObjects>(apiName, identifierIn(#name)),                              \
                                    {subject, activeProperty, attributeID, errorInfo}, value);                         \
    }
#define RESET(name, tObjects, apiName)                                                                                 \
    QOVNAI_RESETTER(name, tTask)                                                                                       \
    {                                                                                                                  \
        return nProperties::reset<tTime, tObjects>(timeAccessor<tObjects>(apiName, identifierIn(#name)),               \
                                                   {subject, activeProperty, attributeID, errorInfo});                 \
    }

QOVNAI_TIME_PROPERTIES(GET, SET, RESET)
