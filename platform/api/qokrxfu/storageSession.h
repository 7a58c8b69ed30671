// Sessions on a configuration store.
#pragma once

#include "qokrxfu/types.h"

namespace nQOZEV100 {

using namespace nQOVOTA100;

class iStorageSession;

/// A stored global channel.
class tChannelSpecification {
public:
    virtual const tWideString& getNameRef() const = 0;
    virtual const tWideString& getEndpointDeviceIdentifierRef() const = 0;

protected:
    ~tChannelSpecification() = default;
};

/// Keeps the store from changing while it lives; what it hands out is valid as long.
class tStorageSessionSpecReaderWithLock {
public:
    KYREX_API tStorageSessionSpecReaderWithLock(iStorageSession* session, tStatus2& status);
    KYREX_API ~tStorageSessionSpecReaderWithLock();
    tStorageSessionSpecReaderWithLock(const tStorageSessionSpecReaderWithLock&) = delete;
    tStorageSessionSpecReaderWithLock& operator=(const tStorageSessionSpecReaderWithLock&) = delete;

    KYREX_API void appendAllChannelSpecifications(tVector<const tChannelSpecification*>& channels, tStatus2& status);

private:
    iStorageSession* _session = nullptr;
};

} // namespace nQOZEV100

namespace nQOWEND100 {

/// The empty location is the default store. Null on failure.
KYREX_API nQOZEV100::iStorageSession* getSession(const char16_t* location, nQORUSK100::tStatus2& status);
KYREX_API void releaseSession(nQOZEV100::iStorageSession* session, nQORUSK100::tStatus2& status);

} // namespace nQOWEND100
