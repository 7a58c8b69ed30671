#pragma once

#include "qokrxfu/storageSession.h"

namespace nQOVNAI100 {

/// A session on a configuration store, for the time of one call.
class tStoreSession {
public:
    static constexpr const char16_t* kDefaultStore = u"";

    tStoreSession(const char16_t* location, nQORUSK100::tStatus2& status)
        : _session(nQOWEND100::getSession(location, status))
    {
    }
    ~tStoreSession()
    {
        // Under the call's own status, an error would keep the session open.
        nQORUSK100::tStatus2 dropped;
        if (_session)
            nQOWEND100::releaseSession(_session, dropped);
    }
    tStoreSession(const tStoreSession&) = delete;
    tStoreSession& operator=(const tStoreSession&) = delete;

    /// Null when it could not be opened.
    nQOZEV100::iStorageSession* get() const { return _session; }

private:
    nQOZEV100::iStorageSession* _session;
};

} // namespace nQOVNAI100
