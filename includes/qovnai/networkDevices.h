// Devices that are reached over the network.
#pragma once

#include "qovnai/types.h"

/// Adds the device at an address or host name to the configuration. `nameOut` is required and receives the name that it
/// was added under.
QOVNAI_API int32_t DAQAddNetworkDevice(tTextIn location, uint8_t attemptReservation, tTextIn device, double timeout,
                                       tTextOut* nameOut, tErrorOut errorInfo) noexcept;

/// Takes the device out of the configuration.
QOVNAI_API int32_t DAQDeleteNetworkDevice(tTextIn device, tErrorOut errorInfo) noexcept;

/// Reserves the device for this computer; `overrideReservation` takes it from another one.
QOVNAI_API int32_t DAQReserveNetworkDevice(tTextIn device, uint8_t overrideReservation, tErrorOut errorInfo) noexcept;

/// Gives the reservation up.
QOVNAI_API int32_t DAQUnreserveNetworkDevice(tTextIn device, tErrorOut errorInfo) noexcept;
