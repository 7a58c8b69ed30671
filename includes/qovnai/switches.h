// Switch devices, operated directly and outside any task. With `waitForSettling` a call returns only when the relays
// that it moved have settled.
#pragma once

#include "qovnai/types.h"

/// Gives the devices a topology and resets them.
QOVNAI_API int32_t DAQSwitchSetTopologyAndReset(tTextIn devices, tTextIn topology, tErrorOut errorInfo) noexcept;

/// Connects two switch channels.
QOVNAI_API int32_t DAQSwitchConnect(tTextIn channel1, tTextIn channel2, uint32_t waitForSettling,
                                    tErrorOut errorInfo) noexcept;

/// Disconnects two switch channels.
QOVNAI_API int32_t DAQSwitchDisconnect(tTextIn channel1, tTextIn channel2, uint32_t waitForSettling,
                                       tErrorOut errorInfo) noexcept;

/// The path between two switch channels, and whether it can be used. `pathStatus` is required.
QOVNAI_API int32_t DAQSwitchFindPath(tTextIn channel1, tTextIn channel2, tTextOut path, int32_t* pathStatus,
                                     tErrorOut errorInfo) noexcept;

/// Makes each connection of a list.
QOVNAI_API int32_t DAQSwitchConnectMultiple(tTextIn connections, uint32_t waitForSettling,
                                            tErrorOut errorInfo) noexcept;

/// Breaks each connection of a list.
QOVNAI_API int32_t DAQSwitchDisconnectMultiple(tTextIn connections, uint32_t waitForSettling,
                                               tErrorOut errorInfo) noexcept;

/// Breaks every connection of a device.
QOVNAI_API int32_t DAQSwitchDisconnectAll(tTextIn device, uint32_t waitForSettling, tErrorOut errorInfo) noexcept;

/// Opens the relays of a list.
QOVNAI_API int32_t DAQSwitchOpenRelays(tTextIn relays, uint32_t waitForSettling, tErrorOut errorInfo) noexcept;

/// Closes the relays of a list.
QOVNAI_API int32_t DAQSwitchCloseRelays(tTextIn relays, uint32_t waitForSettling, tErrorOut errorInfo) noexcept;

/// Returns when the relays of the devices have settled.
QOVNAI_API int32_t DAQSwitchWaitForSettling(tTextIn devices, tErrorOut errorInfo) noexcept;

/// Whether a relay is open (10437) or closed (10438). `position` is required.
QOVNAI_API int32_t DAQSwitchGetSingleRelayPosition(tTextIn relay, int32_t* position, tErrorOut errorInfo) noexcept;

/// How often a relay has operated. `count` is required.
QOVNAI_API int32_t DAQSwitchGetSingleRelayCount(tTextIn relay, uint32_t* count, tErrorOut errorInfo) noexcept;

/// The position of each relay of a list. After an error the array is as it was.
QOVNAI_API int32_t DAQSwitchGetMultipleRelayPositions(tTextIn relays, tArrayOut<int32_t> positions,
                                                      tErrorOut errorInfo) noexcept;

/// How often each relay of a list has operated. After an error the array is as it was.
QOVNAI_API int32_t DAQSwitchGetMultipleRelayCounts(tTextIn relays, tArrayOut<uint32_t> counts,
                                                   tErrorOut errorInfo) noexcept;
