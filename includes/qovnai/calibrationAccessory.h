// The accessory with which Tandorin modules are calibrated.
// `calHandle` comes from `DAQInitExtCal`.
#pragma once

#include "qovnai/types.h"

/// The connections that the accessory offers to these channels; needs no session. After an error the array is as it
/// was.
QOVNAI_API int32_t DAQGetAccessoryConnections(tTextIn device, tTextIn channels, tTextArrayOut* connections,
                                              tErrorOut errorInfo) noexcept;

/// Connects channels to one of those connections.
QOVNAI_API int32_t DAQConnectAccessoryChannels(uint32_t calHandle, tTextIn channels, tTextIn connection,
                                               tErrorOut errorInfo) noexcept;

/// Disconnects every channel from the accessory.
QOVNAI_API int32_t DAQDisconnectAccessoryChannels(uint32_t calHandle, tErrorOut errorInfo) noexcept;

/// Sets what the accessory's bridge puts out.
QOVNAI_API int32_t DAQSetAccessoryBridgeOutput(uint32_t calHandle, double voltsPerVolt, tErrorOut errorInfo) noexcept;
