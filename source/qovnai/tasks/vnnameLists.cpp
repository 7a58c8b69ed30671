// The names in the default store, each list as one channel string.
#include "qokrxfu/systemAttributes.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/tasks/tStoreSession.h"
#include "qovnai/utilities.h"
#include "qoyotrau/tDeviceConfiguration.h"

using namespace nQOVNAI100;

namespace {

/// The framework receives a vector to fill; the caller gets the names joined.
struct tJoinedNames : tTextResult {
    tLine line;
    tNameVector names{};

    tNameVector& argument() { return names; }
    void writeBack(tCall& call)
    {
        checkAllocation(names, call.origin(line.number), call.status);
        cpVectorToStringWc(names, wide, call.status);
        tTextResult::writeBack(call);
    }
};

tJoinedNames joinedNames(const char* name, tTextOut text, tLine line)
{
    return {textResult(name, text), line};
}

void getDeviceIdentifiers(tNameVector& identifiers, tStatus2& status)
{
    using namespace nQOYOTRA100;

    const tStoreSession session(tStoreSession::kDefaultStore, status);
    const tMHWConfiguration* hardware = getMHWConfigPtrForSession(session.get(), status);
    const tDeviceConfiguration* configuration = hardware ? hardware->getDeviceConfiguration(status) : nullptr;
    if (!configuration)
        return;

    tVector<const tConfiguredDevice*> devices;
    configuration->getConfiguredDevices(devices, status);
    checkAllocation(devices, {kUtilitySource, 591}, status);
    for (const tConfiguredDevice* device : devices) {
        tWideString identifier;
        device->getDeviceIdentifier(identifier, status);
        checkAllocation(identifier, {kUtilitySource, 600}, status);
        identifiers.push_back(std::move(identifier));
    }
}

void getChannelsWithDevices(tNameVector& channels, tNameVector& devices, tStatus2& status)
{
    using namespace nQOZEV100;

    const tStoreSession session(tStoreSession::kDefaultStore, status);
    tStorageSessionSpecReaderWithLock reader(session.get(), status);
    tVector<const tChannelSpecification*> specifications;
    reader.appendAllChannelSpecifications(specifications, status);
    checkAllocation(specifications, {kUtilitySource, 648}, status);
    for (const tChannelSpecification* channel : specifications) {
        channels.push_back(channel->getNameRef());
        devices.push_back(channel->getEndpointDeviceIdentifierRef());
    }
}

} // namespace

int32_t DAQGetTaskNames(tTextOut names) noexcept
{
    return forwardCall({"DAQGetTaskNames", kUtilitySource}, {}, nQOVOTA100::get1267,
                       joinedNames("taskNames", names, 374_line));
}

int32_t DAQGetChannelNames(tTextOut names, uint32_t filter) noexcept
{
    return forwardCall({"DAQGetChannelNames", kUtilitySource}, {}, nQOVOTA100::get1265,
                       loggedOnly(number("filter", filter)), joinedNames("channelNames", names, 412_line));
}

int32_t DAQGetDeviceInfos(tTextOut deviceNames) noexcept
{
    return forwardCall({kUnlogged, kUtilitySource}, {}, getDeviceIdentifiers,
                       joinedNames(kUnlogged, deviceNames, 588_line));
}

int32_t DAQGetChannelInfos(tTextOut channelNames, tTextOut deviceNames) noexcept
{
    return forwardCall({kUnlogged, kUtilitySource}, {}, getChannelsWithDevices,
                       joinedNames(kUnlogged, channelNames, 637_line), joinedNames(kUnlogged, deviceNames, 639_line));
}

int32_t DAQGetTerminalInfos(tTextOut terminalNames, tTextOut deviceNames) noexcept
{
    // Callers rely only on the status, which says whether the devices can be listed.
    const auto walkDevices = [](tWideString&, tWideString&, tStatus2& status) {
        tNameVector discarded;
        getDeviceIdentifiers(discarded, status);
        checkAllocation(discarded, {kUtilitySource, 472}, status);
    };
    return forwardCall({"DAQGetTerminalInfos", kUtilitySource}, {}, walkDevices,
                       textResult("terminalNames", terminalNames), textResult("deviceNames", deviceNames));
}
