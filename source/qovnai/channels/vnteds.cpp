// The electronic data sheets of sensors.
#include "qokrxfu/channelCreation.h"
#include "qokrxfu/tConstCache.h"
#include "qokrxfu/teds.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovnai/teds.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnteds";

template <class tOperation, class... tParameters>
int32_t onDataSheet(const char* apiName, tOperation operation, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardCall({apiName, kSource}, errorInfo, operation, storedAsOwn(parameters)..., errorReport());
}

tText channel(tTextIn physicalChannel)
{
    return trimmedText("physicalChannel", physicalChannel);
}

/// The host writes an empty path as "/".
void filterOptionalPath(tString& path, tStatus2& status)
{
    filterWhiteSpacemb(path, status);
    if (path.view() == "/")
        path.clear();
}

struct tConfigurationHandle : tNumber<uint32_t> {
    auto* argument() const { return nQOYOTRA100::tYOTConfiguration::handleToPtr(value); }
};

constexpr auto configure = [](auto&&... arguments) { MAPIConfigureTeds(arguments...); };
constexpr auto clear = [](auto&&... arguments) { MAPIClearTeds(arguments...); };

} // namespace

int32_t DAQConfigureTeds(tTextIn physicalChannel, tTextIn filePath, tErrorOut errorInfo) noexcept
{
    return onDataSheet("DAQConfigureTeds", configure, errorInfo, channel(physicalChannel),
                       narrowText("filePath", filePath, filterOptionalPath));
}

int32_t DAQConfigureRemoteTeds(uint32_t configuration, tTextIn physicalChannel, tTextIn filePath,
                               tErrorOut errorInfo) noexcept
{
    return onDataSheet("DAQConfigureRemoteTeds", configure, errorInfo,
                       tConfigurationHandle{number("yotConfiguration", configuration, tLogType::i32)},
                       channel(physicalChannel), narrowText("filePath", filePath, filterOptionalPath));
}

int32_t DAQWriteToTedsFromFile(tTextIn physicalChannel, tTextIn filePath, int32_t basicOptions,
                               tErrorOut errorInfo) noexcept
{
    return onDataSheet("DAQWriteToTedsFromFile", MAPIWriteToTeds, errorInfo, channel(physicalChannel),
                       narrowText("filePath", filePath, filterWhiteSpacemb), tVector<uint8_t>(),
                       number("basicTEDSOptions", basicOptions));
}

int32_t DAQWriteToTedsFromArray(tTextIn physicalChannel, tArrayIn<uint8_t> bitstream, int32_t basicOptions,
                                tErrorOut errorInfo) noexcept
{
    return onDataSheet("DAQWriteToTedsFromArray", MAPIWriteToTeds, errorInfo, channel(physicalChannel),
                       tConstCache::emptyStrMB, array("bitstream", bitstream),
                       number("basicTEDSOptions", basicOptions));
}

int32_t DAQScanForHardwareTeds(tTextIn hostname, tTextIn physicalChannel, tErrorOut errorInfo) noexcept
{
    return onDataSheet(kUnlogged, MAPIScanForHardwareTeds, errorInfo, trimmedText(kUnlogged, hostname),
                       channel(physicalChannel));
}

int32_t DAQClearTeds(tTextIn physicalChannel, tErrorOut errorInfo) noexcept
{
    return onDataSheet("DAQClearTeds", clear, errorInfo, channel(physicalChannel));
}

int32_t DAQClearRemoteTeds(tTextIn hostname, tTextIn physicalChannel, tErrorOut errorInfo) noexcept
{
    return onDataSheet(kUnlogged, clear, errorInfo, trimmedText(kUnlogged, hostname), channel(physicalChannel));
}

int32_t DAQIsTedsConfigured(tTextIn hostname, tTextIn physicalChannel, uint32_t* isConfigured, uint32_t* templateID,
                            tErrorOut errorInfo) noexcept
{
    const auto ask = [](const tWideString& host, const tWideString& where, uint32_t& answer, uint32_t& id,
                        tStatus2& status) { answer = MAPIIsTedsConfigured(host, where, id, status); };
    return onDataSheet("DAQIsTedsConfigured", ask, errorInfo, trimmedText("hostname", hostname),
                       channel(physicalChannel), result("*isTedsConfigured", isConfigured),
                       result("*templateID", templateID));
}

int32_t DAQRevertTedsChanges(tTextIn hostname, tErrorOut errorInfo) noexcept
{
    return onDataSheet(kUnlogged, MAPIRevertTedsChanges, errorInfo, trimmedText(kUnlogged, hostname));
}

int32_t DAQSaveTeds(tTextIn hostname, tTextIn physicalChannel, tErrorOut errorInfo) noexcept
{
    return onDataSheet("DAQSaveTeds", MAPISaveTeds, errorInfo, trimmedText("hostname", hostname),
                       channel(physicalChannel));
}

int32_t DAQCreateChannelAITeds140(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn physicalChannel,
                                  int32_t usageType, uint32_t channelType, uint32_t grouping, tTextIn customScale,
                                  tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    constexpr uint32_t kFromDataSheet = 1;
    return runChannelFrame({"DAQCreateChannelAITeds", kSource}, createAnyChannel, {app, refnum, namesOut, errorInfo},
                           text("channelNameIn", name), text("physicalChannelName", physicalChannel),
                           enumeration("usageType", kAIMeasurementType, usageType),
                           enumeration("channelType", kChannelType, channelType), lineGrouping(grouping),
                           trimmedText("customScale", customScale), kFromDataSheet);
}

int32_t DAQCreateChannelAITeds(tRefnum refnum, tTextIn name, tTextIn physicalChannel, int32_t usageType,
                               uint32_t channelType, uint32_t grouping, tTextIn customScale, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return DAQCreateChannelAITeds140(nullptr, refnum, name, physicalChannel, usageType, channelType, grouping,
                                     customScale, namesOut, errorInfo);
}
