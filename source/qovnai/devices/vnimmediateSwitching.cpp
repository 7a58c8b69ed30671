// Switch devices, operated directly and outside any task.
#include "qokrxfu/switches.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/devices/namedResult.h"
#include "qovnai/switches.h"

using namespace nQOVNAI100;

namespace {

// Operates switch devices through one framework function per export. Most exports describe their
// arguments and leave the rest to operateSwitch, which appends the error report. DAQSwitchFindPath
// drives its tCall step by step, because it logs the old content of an output and checks a pointer
// between conversion and call. Relay positions come back as numbers and are logged by name from
// kPositions, for a single relay as well as for an array.
constexpr char kSource[] = "vnimmediateSwitching";

// Descriptions are expanded in the order given, so that order has to match the operation's
// parameters. Results stand in the same list as inputs, after the relays they belong to.
template <class tOperation, class... tParameters>
int32_t operateSwitch(const char* apiName, tOperation operation, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardCall({apiName, kSource}, errorInfo, operation, storedAsOwn(parameters)..., errorReport());
}

constexpr char kPositionEntry[] = "relayPosition";
// Shared by the single and the array query, so both log 10437 as RelayPositionOpen.
constexpr tValueName kPositions[] = {{10437, "RelayPositionOpen"}, {10438, "RelayPositionClosed"}};

/// The queries log their relays as "devices".
tText queriedRelays(tTextIn relays)
{
    return trimmedText("devices", relays);
}

/// The log shows the first positions one by one, by name.
struct tPositionsResult : tArrayResult<int32_t, tArrayOut<int32_t>> {
    void logResult(tCall& call) const
    {
        // Without an array there is neither a size nor an element to read, and nothing is logged.
        if (!target.exists())
            return;
        const auto positions = target.current().view();
        // The full size, taken before the cut below, so the log shows when positions were left
        // out.
        call.log.size(name, (*target.handle)->size);
        // The minimum keeps the count within the span, as first() must not be asked for more
        // elements than there are. A short array is logged whole, an empty one by its size alone.
        for (const int32_t position : positions.first(std::min(positions.size(), kLoggedStrings)))
            call.log.text(kPositionEntry, nameOfValue(position, kPositions));
    }
};

} // namespace

int32_t DAQSwitchSetTopologyAndReset(tTextIn devices, tTextIn topology, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchSetTopologyAndReset", MAPISwitchSetTopologyAndReset, errorInfo,
                         trimmedText("devices", devices), trimmedText("newTopology", topology));
}

int32_t DAQSwitchConnect(tTextIn channel1, tTextIn channel2, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchConnect", MAPISwitchConnect, errorInfo, trimmedText("switchChannel1", channel1),
                         trimmedText("switchChannel2", channel2), boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchDisconnect(tTextIn channel1, tTextIn channel2, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchDisconnect", MAPISwitchDisconnect, errorInfo,
                         trimmedText("switchChannel1", channel1), trimmedText("switchChannel2", channel2),
                         boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchFindPath(tTextIn channel1, tTextIn channel2, tTextOut path, int32_t* pathStatus,
                          tErrorOut errorInfo) noexcept
{
    // Built by hand since the steps have an order: log, convert, check the pointer, invoke,
    // finish. Each of conversion and check can stop the invocation, but finish runs regardless and
    // returns the code.
    tCall call({"DAQSwitchFindPath", kSource}, errorInfo);
    auto first = storedAsOwn(trimmedText("switchChannel1", channel1));
    auto second = storedAsOwn(trimmedText("switchChannel2", channel2));
    auto found = textResult(kUnlogged, path);
    // Logged before the conversion, so the call appears in the log with its arguments even if a
    // channel name cannot be converted. The path is logged with the content it had on entry.
    call.logParameters(first, second, text("desiredPath", path.current()));

    // A failed conversion is reported in preference to the missing pointer.
    if (call.prepare(first, second) && call.checkPointer(pathStatus))
        call.invoke(MAPISwitchFindPath, first, second, found, pathStatus);
    // The pointer may be null here, because a failed check above does not return early.
    return call.finish(handedThrough("*pathStatus", pathStatus), errorReport());
}

int32_t DAQSwitchConnectMultiple(tTextIn connections, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    // One text names all the connections, in place of the two channels that DAQSwitchConnect
    // takes.
    return operateSwitch("DAQSwitchConnectMultiple", MAPISwitchConnectMultiple, errorInfo,
                         trimmedText("switchChannels", connections), boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchDisconnectMultiple(tTextIn connections, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchDisconnectMultiple", MAPISwitchDisconnectMultiple, errorInfo,
                         trimmedText("switchChannels", connections), boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchDisconnectAll(tTextIn device, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchDisconnectAll", MAPISwitchDisconnectAll, errorInfo, trimmedText("deviceID", device),
                         boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchOpenRelays(tTextIn relays, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchOpenRelays", MAPISwitchOpenRelays, errorInfo, trimmedText("relays", relays),
                         boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchCloseRelays(tTextIn relays, uint32_t waitForSettling, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchCloseRelays", MAPISwitchCloseRelays, errorInfo, trimmedText("relays", relays),
                         boolean("waitForSettling", waitForSettling));
}

int32_t DAQSwitchWaitForSettling(tTextIn devices, tErrorOut errorInfo) noexcept
{
    // Takes no waitForSettling flag, unlike the operations that open or close something: waiting
    // is the whole request.
    return operateSwitch("DAQSwitchWaitForSettling", MAPISwitchWaitForSettling, errorInfo,
                         trimmedText("devices", devices));
}

int32_t DAQSwitchGetSingleRelayPosition(tTextIn relay, int32_t* position, tErrorOut errorInfo) noexcept
{
    // The number goes to the caller's variable and its name to the log. A null position is not
    // logged, as namedResult looks before it reads.
    return operateSwitch("DAQSwitchGetSingleRelayPosition", MAPISwitchGetSingleRelayPosition, errorInfo,
                         queriedRelays(relay), namedResult(kPositionEntry, kPositions, position));
}

int32_t DAQSwitchGetSingleRelayCount(tTextIn relay, uint32_t* count, tErrorOut errorInfo) noexcept
{
    // The same pointer is described twice: the first description is for the log alone, the second
    // is the result that the operation fills.
    return operateSwitch("DAQSwitchGetSingleRelayCount", MAPISwitchGetSingleRelayCount, errorInfo, queriedRelays(relay),
                         loggedOnly(number("count", count, tLogType::u32Array)), result("(*count)", count));
}

int32_t DAQSwitchGetMultipleRelayPositions(tTextIn relays, tArrayOut<int32_t> positions, tErrorOut errorInfo) noexcept
{
    // The wrapper changes how the array is logged, not how it is filled. Counts need no names, so
    // the next query uses arrayResult as it is.
    return operateSwitch("DAQSwitchGetMultipleRelayPositions", MAPISwitchGetMultipleRelayPositions, errorInfo,
                         queriedRelays(relays), tPositionsResult{arrayResult("positions", positions)});
}

int32_t DAQSwitchGetMultipleRelayCounts(tTextIn relays, tArrayOut<uint32_t> counts, tErrorOut errorInfo) noexcept
{
    return operateSwitch("DAQSwitchGetMultipleRelayCounts", MAPISwitchGetMultipleRelayCounts, errorInfo,
                         queriedRelays(relays), arrayResult("counts", counts));
}
