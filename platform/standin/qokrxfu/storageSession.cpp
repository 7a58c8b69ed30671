#include "standin/qokrxfu/storageSession.h"

#include <deque>

#include "qoyotrau/tDeviceConfiguration.h"
#include "standin/qokrxfu/channelStrings.h"

using namespace nStandIn;

class nQOZEV100::iStorageSession {
public:
    std::atomic<int> openCount = 0;
    std::atomic<int> readerCount = 0;
};

namespace {

struct tDevice final : nQOYOTRA100::tConfiguredDevice {
    void getDeviceIdentifier(tWideString& result, tStatus2& status) const override
    {
        if (recordService(__func__, status))
            storeText(identifier, result, status);
    }

    std::string identifier;
};

struct tStoredChannel final : nQOZEV100::tChannelSpecification {
    const tWideString& getNameRef() const override { return name; }
    const tWideString& getEndpointDeviceIdentifierRef() const override { return device; }

    tWideString name;
    tWideString device;
};

nQOZEV100::iStorageSession theSession;
std::deque<tDevice> devices;
std::deque<tStoredChannel> storedChannels;

const tResettable resettable([] {
    if (theSession.openCount.exchange(0) != 0)
        reportFault("a store session is left open");
    if (theSession.readerCount.exchange(0) != 0)
        reportFault("a store is left locked for reading");
    devices.clear();
    storedChannels.clear();
});

} // namespace

void nStandIn::addConfiguredDevice(std::string_view identifier)
{
    devices.emplace_back().identifier = identifier;
}

void nStandIn::addStoredChannel(std::string_view name, std::string_view device)
{
    tStoredChannel& channel = storedChannels.emplace_back();
    channel.name.assign(fromUTF8(name));
    channel.device.assign(fromUTF8(device));
}

nQOZEV100::iStorageSession* nQOWEND100::getSession(const char16_t* location, tStatus2& status)
{
    if (!recordOperation(__func__, toUTF8(location), status))
        return nullptr;
    ++theSession.openCount;
    return &theSession;
}

void nQOWEND100::releaseSession(nQOZEV100::iStorageSession* session, tStatus2& status)
{
    if (recordService(__func__, status))
        --session->openCount;
}

namespace nQOZEV100 {

tStorageSessionSpecReaderWithLock::tStorageSessionSpecReaderWithLock(iStorageSession* session, tStatus2& status)
{
    if (recordService(__func__, status))
        ++(_session = session)->readerCount;
}

tStorageSessionSpecReaderWithLock::~tStorageSessionSpecReaderWithLock()
{
    if (_session)
        --_session->readerCount;
}

void tStorageSessionSpecReaderWithLock::appendAllChannelSpecifications(tVector<const tChannelSpecification*>& channels,
                                                                       tStatus2& status)
{
    if (recordOperation(__func__, status))
        for (const tStoredChannel& channel : storedChannels)
            channels.push_back(&channel);
}

} // namespace nQOZEV100

namespace nQOYOTRA100 {

const tMHWConfiguration* getMHWConfigPtrForSession(nQOZEV100::iStorageSession*, tStatus2& status)
{
    static constexpr tMHWConfiguration kHardware;
    return recordOperation(__func__, status) ? &kHardware : nullptr;
}

const tDeviceConfiguration* tMHWConfiguration::getDeviceConfiguration(tStatus2& status) const
{
    static constexpr tDeviceConfiguration kDevices;
    return recordOperation(__func__, status) ? &kDevices : nullptr;
}

void tDeviceConfiguration::getConfiguredDevices(tVector<const tConfiguredDevice*>& result, tStatus2& status) const
{
    if (recordOperation(__func__, status))
        for (const tDevice& device : devices)
            result.push_back(&device);
}

} // namespace nQOYOTRA100
