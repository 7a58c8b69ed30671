// The accessory with which Tandorin modules are calibrated.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPITandorinGetPossibleCalAccConnections(const tWideString& device, const tWideString& channels,
                                                        tNameVector& connections, tStatus2& status);
// `channels` comes before `connection`; both are wide strings, so a swap compiles. Candidates for
// `connection` come from MAPITandorinGetPossibleCalAccConnections, which needs a device name but
// no open handle.
KYREX_API void MAPITandorinConnectCalAccChannels(uint32_t calHandle, const tWideString& channels,
                                                 const tWideString& connection, tStatus2& status);
KYREX_API void MAPITandorinDisconnectCalAccChannels(uint32_t calHandle, tStatus2& status);
// The output is a ratio, not a voltage: 0.002 volts per volt at 5 V excitation is 10 mV.
KYREX_API void MAPITandorinSetCalAccBridgeOutput(uint32_t calHandle, double voltsPerVolt, tStatus2& status);

} // namespace nQOVOTA100
