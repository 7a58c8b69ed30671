// Configuration sessions: what the host holds in place of a task when it works on a store or a remote target.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

class tConfigSessionManager {
public:
    /// May be null.
    KYREX_API static tConfigSessionManager* getInstance(tStatus2& status);

    KYREX_API void getSessionForURL(const tWideString& location, void*& session, tStatus2& status);
    /// The text that, appended to a name, makes it address the session's target.
    KYREX_API void getURLForSession(const void* session, tWideString& location, tStatus2& status);
};

} // namespace nQOVOTA100
