// Work on channels that a task already holds.
#include "qokrxfu/channelSettings.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/channelSettings.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovota/taskInterfaces.h"

using namespace nQOVNAI100;
using nQOFRAX100::iChannelManager;
using nQOPIVA200::iCustomAttributesWriter;

namespace {

/// The names under which the task holds the selected channels. The writer looks at the list's failure flag.
tNameList resolveChannels(tTask* task, tTextIn channels, tStatus2& status)
{
    tWideString& working = task->activeChannelString;
    convertLStrToWideString(channels, working, status);
    const tNameList& selected = task->channelListCache.getChannelList(working, status);

    tNameList resolved;
    if (auto* manager = getTaskInterface<iChannelManager>(task, status)) {
        for (const tWideString& channel : selected) {
            manager->getChannelName(channel, working, status);
            resolved.push_back(working);
        }
    }
    return resolved;
}

template <class tWrite, class tValue>
int32_t setCustomAttribute(tWrite write, tTask* task, tTextIn channels, tTextIn name, tValue value, tErrorOut errorInfo)
{
    tCall call({kUnlogged, kChannelSource}, task, errorInfo);
    const tTaskLock lock(task, call.status);
    if (call.isClean()) {
        const tNameList resolved = resolveChannels(task, channels, call.status);
        const auto store = [&](const tString& attribute, const auto& converted, tStatus2& status) {
            if (auto* writer = getTaskInterface<iCustomAttributesWriter>(task, status))
                (writer->*write)(resolved, attribute, converted, status);
        };
        call.forward(store, narrowText(kUnlogged, name, filterWhiteSpacemb), value);
    }
    return call.finish();
}

} // namespace

int32_t DAQRollbackFailedChannelCreations(tTask* task, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return forwardToTask<tAfterError::skip>({"DAQRollbackFailedChannelCreations", kChannelSource}, task, errorInfo,
                                            MAPIRollbackFailedChannelCreations,
                                            storedAsOwn(text("channelNames", channels)), errorReport());
}

int32_t DAQSetCJCParameters(tTask* task, tTextIn channels, uint32_t cjcSource, tTextIn cjcChannel,
                            tErrorOut errorInfo) noexcept
{
    tCall call({"DAQSetCJCParameters", kChannelSource}, task, errorInfo);
    const tEnumeration source = enumeration("cjcType", kAICJCSource, cjcSource);
    call.logParameters(taskName(task), text("activeChannel", channels), source, text("cjcChannel", cjcChannel));
    const tTaskLock lock(task, call.status);
    if (call.isClean()) {
        tWideString& working = task->activeChannelString;
        task->activeChannelList.clear();
        if (!channels.view().empty()) {
            convertLStrToWideString(channels, working, call.status);
            parseColonSyntaxStringToListW(working, task->activeChannelList, call.status);
        }
        convertLStrToWideString(cjcChannel, working, call.status);
        trimWhitespace(working, call.status);
        MAPISetCJCParameters(task, task->activeChannelList, source.value, working, call.status);
    }
    return call.finish(errorReport());
}

int32_t DAQSetCustomChannelAttributeBool(tTask* task, tTextIn channels, tTextIn name, uint32_t value,
                                         tErrorOut errorInfo) noexcept
{
    return setCustomAttribute(&iCustomAttributesWriter::writeBool, task, channels, name, value, errorInfo);
}

int32_t DAQSetCustomChannelAttributeI32(tTask* task, tTextIn channels, tTextIn name, int32_t value,
                                        tErrorOut errorInfo) noexcept
{
    return setCustomAttribute(&iCustomAttributesWriter::writeI32, task, channels, name, value, errorInfo);
}

int32_t DAQSetCustomChannelAttributeF64(tTask* task, tTextIn channels, tTextIn name, double value,
                                        tErrorOut errorInfo) noexcept
{
    return setCustomAttribute(&iCustomAttributesWriter::writeF64, task, channels, name, value, errorInfo);
}

int32_t DAQSetCustomChannelAttributeString(tTask* task, tTextIn channels, tTextIn name, tTextIn value,
                                           tErrorOut errorInfo) noexcept
{
    return setCustomAttribute(&iCustomAttributesWriter::writeString, task, channels, name, narrowText(kUnlogged, value),
                              errorInfo);
}
