// The attributes of a task that have a framework function of their own.
#include "qokrxfu/taskAttributes.h"
#include "qovnai/properties/accessors.h"
#include "qovnai/taskProperties.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

/// One channel, named like an object of a configuration session. The task stands for the session.
struct tOfLocatedChannel : tOfNamedObject {
    using tOfNamedObject::tOfNamedObject;
    void invoke(auto function, auto& value) const { function(call.task(), name, value, call.status); }
};

using tStatusNames = tUncheckedNames<tNameVector>;
using tTaskNames = tUncheckedNames<tNameList>;

constexpr tFamily kOnActiveChannels{.activeEntry = "activeChannels"};

constexpr char kPhysicalChannelEntry[] = "PhysicalChanNameValue";

} // namespace

#define GET(name, tValue, tKind, apiName, valueName, ...)                                                              \
    QOVNAI_GETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        return getThrough<tKind, tOfTask>(nQOVOTA100::name, {kOnTask, apiName, valueName, {__VA_ARGS__}},              \
                                          {subject, activeProperty, attributeID, errorInfo}, value);                   \
    }
#define SET(name, tValue, tKind, apiName, valueName)                                                                   \
    QOVNAI_SETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        return setThrough<tKind, tOfTask>(nQOVOTA100::name, {kOnTask, apiName, valueName},                             \
                                          {subject, activeProperty, attributeID, errorInfo}, value);                   \
    }
#define RESET(name, apiName)                                                                                           \
    QOVNAI_RESETTER(name, tTask)                                                                                       \
    {                                                                                                                  \
        return resetThrough<tOfTask>(nQOVOTA100::name, {kOnTask, apiName},                                             \
                                     {subject, activeProperty, attributeID, errorInfo});                               \
    }
#define GET_OWN(name, tValue, tKind, apiName, valueName, ...)                                                          \
    QOVNAI_SUBJECT_GETTER(name, tTask, tValue)                                                                         \
    {                                                                                                                  \
        return getThrough<tKind, tOfTask>(nQOVOTA100::name, {kOnWholeTask, apiName, valueName, {__VA_ARGS__}},         \
                                          {subject, nullptr, attributeID, errorInfo}, value);                          \
    }

QOVNAI_BUFFER_PROPERTIES(GET, SET, RESET)
QOVNAI_READ_STATUS_PROPERTIES(GET)
QOVNAI_WRITE_STATUS_PROPERTIES(GET)
QOVNAI_TASK_PROPERTIES(GET_OWN)

int32_t get21E0(tTask* task, const tTextIn* channel, uint32_t attributeID, tTextOut* units,
                tErrorOut* errorInfo) noexcept
{
    return getThrough<tWstring, tOfLocatedChannel>(
        nQOVOTA100::get21E0, {kOnActiveChannels, "getAI.TEDS.Units", "AITEDSUnitsValue", {}, {1089}},
        {task, channel, attributeID, errorInfo}, units);
}

int32_t get18F5(tTask* task, const tTextIn* channels, uint32_t attributeID, tTextOut* name,
                tErrorOut* errorInfo) noexcept
{
    return getThrough<tWstring, tOfChannels>(nQOVOTA100::get18F5,
                                             {kOnActiveChannels, "getPhysicalChanName", kPhysicalChannelEntry},
                                             {task, channels, attributeID, errorInfo}, name);
}

int32_t set18F5(tTask* task, const tTextIn* channels, uint32_t attributeID, const tTextIn* name,
                tErrorOut* errorInfo) noexcept
{
    return setThrough<tTerminal, tOfChannels>(nQOVOTA100::set18F5,
                                              {kOnActiveChannels, "setPhysicalChanName", kPhysicalChannelEntry, {1243}},
                                              {task, channels, attributeID, errorInfo}, name);
}
