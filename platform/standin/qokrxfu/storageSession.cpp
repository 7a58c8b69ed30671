#include "standin/qokrxfu/storageSession.h"

#include <deque>

#include "qoyotrau/tDeviceConfiguration.h"
#include "standin/qokrxfu/channelStrings.h"
#include "standin/qokrxfu/tokenManagers.h"

using namespace nStandIn;

std::mutex nStandIn::storeMutex;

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

std::map<std::string, nQOZEV100::iStorageSession, std::less<>> sessions;
uint32_t objectsMade = 0;
std::deque<tDevice> devices;
std::deque<tStoredChannel> storedChannels;

const tResettable resettable([] {
    resetTokenManagers();
    for (const auto& [location, session] : sessions) {
        if (session.openCount != 0)
            reportFault("a store session is left open");
        if (session.operationCount != 0)
            reportFault("a read or write operation on a store is left open");
    }
    sessions.clear();
    objectsMade = 0;
    devices.clear();
    storedChannels.clear();
});

} // namespace

tStoredObject* tStoreContents::find(const tZJGUID& id, tStatus2& status)
{
    if (const auto found = objects.find(toValue(id).text); found != objects.end())
        return &found->second;
    setFrameworkStatus(status, kStandInNoSuchObject, __func__);
    return nullptr;
}

tZJGUID tStoreContents::addNew(tStorageClass storageClass)
{
    const tZJGUID id{++objectsMade, 0xABCD, 0xEF01, {0xFE, 0xDC, 0, 1, 2, 3, 4, 0xBA}};
    objects[toValue(id).text] = {storageClass, "object" + std::to_string(objectsMade)};
    return id;
}

tStoreOperation::tStoreOperation(nQOZEV100::iStorageSession& on, bool writes) : session(on)
{
    ++session.operationCount;
    if (writes)
        revert();
}

tStoreOperation::~tStoreOperation()
{
    --session.operationCount;
}

void tStoreOperation::commit()
{
    const std::lock_guard lock(storeMutex);
    session.contents = contents();
    ++session.changeNumber;
}

void tStoreOperation::revert()
{
    const std::lock_guard lock(storeMutex);
    _draft = session.contents;
}

nQOZEV100::iStorageSession& nStandIn::storeAt(const std::string& location)
{
    const std::lock_guard lock(storeMutex);
    return sessions.try_emplace(location, location).first->second;
}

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
    nQOZEV100::iStorageSession& session = storeAt(toUTF8(location));
    ++session.openCount;
    return &session;
}

// What ends a session or an operation does so even when a script makes it report an error.
void nQOWEND100::releaseSession(nQOZEV100::iStorageSession* session, tStatus2& status)
{
    if (status.isNotFatal())
        --session->openCount;
    recordService(__func__, session, status);
}

nQOZEV100::tStorageSessionReaderWithLock* nQOWEND100::beginReadOperation(nQOZEV100::iStorageSession* session,
                                                                         tStatus2& status)
{
    return recordService(__func__, session, status) ? new tStoreOperation(*session, false) : nullptr;
}

void nQOWEND100::endReadOperation(nQOZEV100::tStorageSessionReaderWithLock* reader, tStatus2& status)
{
    if (status.isNotFatal())
        delete &standIn(*reader);
    recordService(__func__, status);
}

nQOZEV100::tStorageSessionWriterWithLock* nQOWEND100::beginWriteOperation(nQOZEV100::iStorageSession* session,
                                                                          tStatus2& status)
{
    return recordOperation(__func__, session, status) ? new tStoreOperation(*session, true) : nullptr;
}

void nQOWEND100::endWriteOperation(nQOZEV100::tStorageSessionWriterWithLock* writer, tStatus2& status)
{
    if (status.isNotFatal())
        delete &standIn(*writer);
    recordOperation(__func__, status);
}

namespace nQOZEV100 {

tStorageSessionSpecReaderWithLock::tStorageSessionSpecReaderWithLock(iStorageSession* session, tStatus2& status)
{
    if (recordService(__func__, status))
        ++(_session = session)->operationCount;
}

tStorageSessionSpecReaderWithLock::~tStorageSessionSpecReaderWithLock()
{
    if (_session)
        --_session->operationCount;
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
