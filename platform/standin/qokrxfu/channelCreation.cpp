/*
 * Turns the arguments of a creating operation into channels of the task. The name lists are
 * expanded and paired by position, and the names of the new channels are appended to the caller's
 * list. The operation's own name decides the channel class and whether the lines of a port become
 * one channel.
 */
#include "standin/qokrxfu/channelCreation.h"

#include "qokrxfu/channelCreation.h"
#include "standin/qokrxfu/channelStrings.h"

namespace nStandIn {

namespace {

// Assumed for a port that is named without its lines.
constexpr uint32_t kLinesOfPort = 8;

// Prefixes that are not in the table mean analog input, and that includes "MAPICreateChannel".
tChannelClass classOf(std::string_view operation)
{
    using enum tChannelClass;
    constexpr std::pair<std::string_view, tChannelClass> kClasses[] = {
        {"MAPICreateAO", analogOutput}, {"MAPICreateDI", digitalInput},  {"MAPICreateDO", digitalOutput},
        {"MAPICreateCI", counterInput}, {"MAPICreateCO", counterOutput},
    };
    for (const auto& [prefix, channelClass] : kClasses)
        if (operation.starts_with(prefix))
            return channelClass;
    return analogInput;
}

} // namespace

void addChannels(std::string_view operation, tTask* task, const tWideString& physicalChannels, const tWideString& names,
                 tNameList& created, tStatus2& status)
{
    std::vector<std::string> physical = expandNames(toUTF8(physicalChannels));
    uint32_t lineCount = 1;
    // All lines go into one channel, which keeps the first physical name: "Dev1/port0" with
    // "Dev1/port1/line0" gives 8 + 1 = 9 lines.
    if (operation.ends_with("PortChan") && !physical.empty()) {
        lineCount = 0;
        for (const std::string& name : physical)
            lineCount += name.find("/line") != std::string::npos ? 1 : kLinesOfPort;
        physical.resize(1);
    }

    const std::vector<std::string> given = expandNames(toUTF8(names));
    for (size_t i = 0; i < physical.size(); ++i) {
        // Names beyond the number of physical channels are ignored.
        const std::string& name = i < given.size() ? given[i] : physical[i];
        standIn(task).addChannel({name, physical[i], classOf(operation), lineCount});
        created.push_back(tWideString(fromUTF8(name)));
    }
    if (created.allocationFailed())
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

} // namespace nStandIn

// The name comes before the physical channel here, but after it in addChannels, so the two change
// places in the call.
void nQOVOTA100::MAPICreateChannel(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                   int32_t usageType, tChannelType channelType, tLineGrouping grouping,
                                   const tWideString& customScale, tNameList& created, tStatus2& status)
{
    if (nStandIn::recordOperation(__func__, task, name, physicalChannel, usageType, channelType, grouping, customScale,
                                  status))
        nStandIn::addChannels(__func__, task, physicalChannel, name, created, status);
}

// The value of fromDataSheet only enters the record; the channels come out as in the other
// overload.
void nQOVOTA100::MAPICreateChannel(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                   int32_t usageType, tChannelType channelType, tLineGrouping grouping,
                                   const tWideString& customScale, uint32_t fromDataSheet, tNameList& created,
                                   tStatus2& status)
{
    if (nStandIn::recordOperation(__func__, task, name, physicalChannel, usageType, channelType, grouping, customScale,
                                  fromDataSheet, status))
        nStandIn::addChannels(__func__, task, physicalChannel, name, created, status);
}
