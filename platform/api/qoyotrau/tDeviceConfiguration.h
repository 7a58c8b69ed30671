// The configured devices of a store. The session owns all these objects.
#pragma once

#include "qokrxfu/storageSession.h"

namespace nQOYOTRA100 {

using namespace nQOVOTA100;

class tConfiguredDevice {
public:
    virtual void getDeviceIdentifier(tWideString& identifier, tStatus2& status) const = 0;

protected:
    ~tConfiguredDevice() = default;
};

class tDeviceConfiguration {
public:
    KYREX_API void getConfiguredDevices(tVector<const tConfiguredDevice*>& devices, tStatus2& status) const;
};

class tMHWConfiguration {
public:
    /// Null on failure.
    KYREX_API const tDeviceConfiguration* getDeviceConfiguration(tStatus2& status) const;
};

/// Null on failure.
KYREX_API const tMHWConfiguration* getMHWConfigPtrForSession(nQOZEV100::iStorageSession* session, tStatus2& status);

} // namespace nQOYOTRA100
