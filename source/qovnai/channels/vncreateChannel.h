// The frame of the exports that create channels. They receive a refnum, which may name no task yet, and give back
// the names of the channels that the framework made.
#pragma once

#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/channelCreation.h"
#include "qovnai/bridge/descriptors.h"
#include "qovnai/bridge/tTaskLock.h"

namespace nQOVNAI100 {

inline constexpr char kChannelSource[] = "vncreateChannel";

/// A call on the task of a refnum, which is created if need be.
class tChannelCall : public tCall {
public:
    tChannelCall(tExportName name, const uint32_t* application, tRefnum refnum, tErrorOut errorInfo);

    /// "taskName" comes first, even when it is empty.
    template <class... tParameters>
    void logParameters(const tParameters&... parameters)
    {
        if (log.isOpen()) [[unlikely]]
            logTaskName();
        tCall::logParameters(parameters...);
    }

    /// After the lock step: whether there is a task to work on and no error.
    bool canWork();

    /// Null when there is none and none could be made.
    tTask* const task;

private:
    void logTaskName();
};

struct tCreatedNames {
    const tNameList& names;
    tTextOut output;
    tWideString joined{};
};

/// Gives each output the names of its list, after a failed create too; the first list is the task's own. When the
/// lists cannot be joined, all outputs are emptied.
void returnChannelNames(tCall& call, tTask* task, std::span<tCreatedNames> lists);

/// The framework receives the task's list for new channels, and the caller the names in it.
struct tCreatedChannels : tDescriptor {
    tTask* task;
    tTextOut namesOut;
    tNameList* names = nullptr;

    tNameList& argument();
    void writeBack(tCall& call);
    void logResult(tCall& call) const;
};

/// What every such export has, besides its inputs.
struct tChannelTarget {
    const uint32_t* application;
    tRefnum refnum;
    tTextOut namesOut;
    tErrorOut errorInfo;
};

/// The operation receives the task, the parameters, the list for the new channels and the status.
template <class tOperation, class... tParameters>
int32_t runChannelFrame(tExportName name, tOperation&& operation, tChannelTarget target, tParameters&&... parameters)
{
    tChannelCall call(name, target.application, target.refnum, target.errorInfo);
    call.logParameters(parameters...);
    const tTaskLock lock(call.task, call.status);
    tCreatedChannels created{{}, call.task, target.namesOut};
    if (call.canWork())
        call.forward(operation, call.task, storedAsOwn(parameters)..., created);
    return call.finish(created, errorReport());
}

/// The parameters around the type-specific ones, in the host's order.
struct tChannelHead {
    const uint32_t* application;
    tRefnum refnum;
    tTextIn physicalChannel;
    tTextIn name;
    tTextOut namesOut;
    tErrorOut errorInfo;
    /// What the log calls the physical channel.
    const char* physicalChannelEntry = "physicalChannelName";

    tChannelTarget target() const { return {application, refnum, namesOut, errorInfo}; }
};

/// The usual form: the framework takes the physical channel before the name, and the log shows the name first.
template <class tOperation, class... tParameters>
int32_t createChannel(const char* apiName, tOperation&& operation, const tChannelHead& head,
                      tParameters&&... parameters)
{
    return runChannelFrame(
        {apiName, kChannelSource}, operation, head.target(), loggedOnly(text("channelNameIn", head.name)),
        text(head.physicalChannelEntry, head.physicalChannel), text(kUnlogged, head.name), parameters...);
}

/// The form of newer exports, whose log follows the order of the parameters.
template <class tOperation, class... tParameters>
int32_t createChannelLoggedInOrder(const char* apiName, tOperation&& operation, const tChannelHead& head,
                                   tParameters&&... parameters)
{
    return runChannelFrame({apiName, kChannelSource}, operation, head.target(),
                           text(head.physicalChannelEntry, head.physicalChannel), text("channelNameIn", head.name),
                           parameters...);
}

inline constexpr auto createAnyChannel = [](auto&&... arguments) { MAPICreateChannel(arguments...); };

inline constexpr uint32_t kChannelPerLine = 0;

/// "lineGroupingType"
tNamedValue lineGrouping(uint32_t grouping);

} // namespace nQOVNAI100
