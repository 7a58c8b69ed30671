// The synchronisation connections between Kubolt chassis. Each list is one text.
#pragma once

#include "qokrxfu/tURL.h"

namespace nQOVOTA100 {

KYREX_API void addKBOLTSyncConnections(const tURL& target, const tWideString& connections, tStatus2& status);
KYREX_API void removeKBOLTSyncConnections(const tURL& target, const tWideString& connections, tStatus2& status);
KYREX_API void openKBOLTSyncSession(const tURL& target, const tWideString& devicesAndPorts, uint32_t& session,
                                    tStatus2& status);
KYREX_API void doKBOLTSyncAutoConfig(uint32_t session, double timeout, tWideString& configured, tStatus2& status);
KYREX_API void doKBOLTSyncFindDisconnected(uint32_t session, double timeout, tWideString& disconnected,
                                           tStatus2& status);
/// Ends the operation that is blocked in the session; called from another thread.
KYREX_API void abortKBOLTSyncSessionOperation(uint32_t session, tStatus2& status);
/// Releases the session whatever the status holds.
KYREX_API void closeKBOLTSyncSession(uint32_t session, tStatus2& status);

} // namespace nQOVOTA100
