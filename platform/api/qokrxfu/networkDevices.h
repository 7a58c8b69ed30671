// Devices that are reached over the network.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPIAddNetworkDevice(const tWideString& location, uint32_t attemptReservation, const tWideString& device,
                                    double timeout, tWideString& nameOut, tStatus2& status);
KYREX_API void MAPIDeleteNetworkDevice(const tWideString& device, tStatus2& status);
KYREX_API void MAPIReserveNetworkDevice(const tWideString& device, uint32_t overrideReservation, tStatus2& status);
KYREX_API void MAPIUnreserveNetworkDevice(const tWideString& device, tStatus2& status);

} // namespace nQOVOTA100
