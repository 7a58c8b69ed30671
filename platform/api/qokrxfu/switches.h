// Switch devices, operated outside any task.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPISwitchSetTopologyAndReset(const tWideString& devices, const tWideString& topology, tStatus2& status);
KYREX_API void MAPISwitchConnect(const tWideString& channel1, const tWideString& channel2, uint32_t waitForSettling,
                                 tStatus2& status);
KYREX_API void MAPISwitchDisconnect(const tWideString& channel1, const tWideString& channel2, uint32_t waitForSettling,
                                    tStatus2& status);
KYREX_API void MAPISwitchFindPath(const tWideString& channel1, const tWideString& channel2, tWideString& path,
                                  int32_t* pathStatus, tStatus2& status);
KYREX_API void MAPISwitchConnectMultiple(const tWideString& connections, uint32_t waitForSettling, tStatus2& status);
KYREX_API void MAPISwitchDisconnectMultiple(const tWideString& connections, uint32_t waitForSettling, tStatus2& status);
KYREX_API void MAPISwitchDisconnectAll(const tWideString& device, uint32_t waitForSettling, tStatus2& status);
KYREX_API void MAPISwitchOpenRelays(const tWideString& relays, uint32_t waitForSettling, tStatus2& status);
KYREX_API void MAPISwitchCloseRelays(const tWideString& relays, uint32_t waitForSettling, tStatus2& status);
KYREX_API void MAPISwitchWaitForSettling(const tWideString& devices, tStatus2& status);
KYREX_API void MAPISwitchGetSingleRelayPosition(const tWideString& relay, int32_t& position, tStatus2& status);
KYREX_API void MAPISwitchGetSingleRelayCount(const tWideString& relay, uint32_t& count, tStatus2& status);
KYREX_API void MAPISwitchGetMultipleRelayPositions(const tWideString& relays, tVector<int32_t>& positions,
                                                   tStatus2& status);
KYREX_API void MAPISwitchGetMultipleRelayCounts(const tWideString& relays, tVector<uint32_t>& counts, tStatus2& status);

} // namespace nQOVOTA100
