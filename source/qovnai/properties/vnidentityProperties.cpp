// The task's name, and three flags that are never logged.
#include "qokrxfu/configurationAttributes.h"
#include "qokrxfu/taskAttributes.h"
#include "qovnai/configurationProperties.h"
#include "qovnai/properties/accessors.h"
#include "qovnai/taskProperties.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

struct tLowByte : tBool {
    static void get(tAccess&, const auto& objects, uint8_t* value) { *value = static_cast<uint8_t>(fetch(objects)); }
};

struct tOfDevice : tOfNamedObject {
    explicit tOfDevice(tAccess& access) : tOfNamedObject(access, tManagerLookup::always) {}
};

constexpr tFamily kTaskName{.source = kHandWrittenSource,
                            .logsTaskName = false,
                            .activeEntry = kUnlogged,
                            .idEntry = kUniqueIDEntry,
                            .errorEntry = kShortErrorEntry};
constexpr tFamily kChannelFlag{.source = kHandWrittenSource};
constexpr tFamily kDeviceFlag{.source = kHandWrittenSource, .subject = tSubject::session};

void getNameOfTask(tTask* task, tTextOut* name, tStatus2& status)
{
    scopedWstringToLStr(task->name, name, status);
}

} // namespace

int32_t get1276(tTask* task, uint32_t attributeID, tTextOut* name, tErrorOut* errorInfo) noexcept
{
    return getThrough<tHostText, tOfTask>(getNameOfTask, {kTaskName, "getTaskName", "taskNameValue"},
                                          {task, nullptr, attributeID, errorInfo}, name);
}

int32_t get2304(tTask* task, const tTextIn* channels, uint32_t attributeID, uint8_t* value,
                tErrorOut* errorInfo) noexcept
{
    return getThrough<tLowByte, tOfChannels>(nQOVOTA100::get2304, {kChannelFlag, kUnlogged},
                                             {task, channels, attributeID, errorInfo}, value);
}

int32_t get2307(void* session, const tTextIn* device, uint32_t attributeID, uint8_t* value,
                tErrorOut* errorInfo) noexcept
{
    return getThrough<tLowByte, tOfDevice>(nQOVOTA100::get2307,
                                           {kDeviceFlag, kUnlogged, nullptr, {107}, {116, 119, 132}},
                                           {session, device, attributeID, errorInfo}, value);
}

int32_t get2308(void* session, const tTextIn* device, uint32_t attributeID, uint8_t* value,
                tErrorOut* errorInfo) noexcept
{
    return getThrough<tLowByte, tOfDevice>(nQOVOTA100::get2308,
                                           {kDeviceFlag, kUnlogged, nullptr, {153}, {162, 165, 178}},
                                           {session, device, attributeID, errorInfo}, value);
}
