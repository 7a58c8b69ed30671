#include "qovnai/channels/vncreateChannel.h"

#include "qokrxa/nUtilities.h"
#include "qokrxfu/channelCreation.h"
#include "qokrxfu/tTask.h"
#include "qovnai/channels.h"
#include "qovnai/tasks/taskResolution.h"

namespace nQOVNAI100 {

tChannelCall::tChannelCall(tExportName name, const uint32_t* application, tRefnum refnum, tErrorOut errorInfo)
    : tCall(name, errorInfo), task(getOrAutoCreateTask(application, refnum))
{
    setTask(task);
}

void tChannelCall::logTaskName()
{
    tString name;
    getTaskNameForLog(task, name);
    log.text("taskName", name);
}

bool tChannelCall::canWork()
{
    if (!task)
        fail(kErrorOperationNotPossible, 60);
    return isClean();
}

void returnChannelNames(tCall& call, tTask* task, std::span<tCreatedNames> lists)
{
    tStatus2 naming;
    // All are joined first, so that the task's channel string stays as it is when one of them cannot be.
    for (tCreatedNames& list : lists) {
        checkAllocation(list.names, call.origin(90), naming);
        cpListToStringW(list.names, list.joined, naming);
    }
    if (naming.isNotFatal()) {
        task->channelListCache.initializeChannelString(lists.front().joined, naming);
        // A copy that fails leaves the outputs after it as they were.
        for (const tCreatedNames& list : lists)
            scopedWstringToLStr(list.joined, list.output, naming);
    } else {
        for (const tCreatedNames& list : lists)
            setLStrEmpty(list.output);
    }
    call.status.merge(naming);
}

tNameList& tCreatedChannels::argument()
{
    names = &task->channelListCache.getChannelListForInitialization();
    return *names;
}

void tCreatedChannels::writeBack(tCall& call)
{
    tCreatedNames lists[] = {{*names, namesOut}};
    returnChannelNames(call, task, lists);
}

void tCreatedChannels::logResult(tCall& call) const
{
    call.log.text("channelNamesOut", namesOut.current().view());
}

tNamedValue lineGrouping(uint32_t grouping)
{
    static constexpr tValueName kGroupings[] = {{kChannelPerLine, "SingleLinePerChannel"},
                                                {1, "MultipleLinesPerChannel"}};
    return namedValue("lineGroupingType", kGroupings, grouping);
}

} // namespace nQOVNAI100

using namespace nQOVNAI100;

namespace {

/// Logged with the attribute that the channel type selects. Only that look-up refuses an unknown channel type, so an
/// unlogged call leaves the value to the framework.
struct tUsageType : tDescriptor {
    int32_t usageType;
    uint32_t channelType;

    void logParameter(tCall& call) const
    {
        if (const tAttributeID attribute =
                getUsageAttributeForChannelType(static_cast<tEnumValue>(channelType), call.status))
            enumeration("usageType", attribute, usageType).logParameter(call);
    }
    int32_t argument() const { return usageType; }
};

} // namespace

int32_t DAQCreateChannel140(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn physicalChannel,
                            int32_t usageType, uint32_t channelType, uint32_t grouping, tTextIn customScale,
                            tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return runChannelFrame({"DAQCreateChannel140", kChannelSource}, createAnyChannel,
                           {app, refnum, namesOut, errorInfo}, text("channelNameIn", name),
                           text("physicalChannelName", physicalChannel), tUsageType{{}, usageType, channelType},
                           enumeration("channelType", kChannelType, channelType), lineGrouping(grouping),
                           trimmedText("customScale", customScale));
}

int32_t DAQCreateChannel(tRefnum refnum, tTextIn name, tTextIn physicalChannel, int32_t usageType, uint32_t channelType,
                         uint32_t grouping, tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return DAQCreateChannel140(nullptr, refnum, name, physicalChannel, usageType, channelType, grouping, customScale,
                               namesOut, errorInfo);
}
