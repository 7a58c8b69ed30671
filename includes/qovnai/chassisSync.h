// The synchronisation connections between Kubolt chassis.
#pragma once

#include "qovnai/types.h"

/// Adds the connections, one description in each element.
QOVNAI_API int32_t DAQAddKBOLTSyncConnections(const tTextArrayIn* connections, tErrorOut errorInfo) noexcept;

/// Removes the connections, one description in each element.
QOVNAI_API int32_t DAQRemoveKBOLTSyncConnections(const tTextArrayIn* connections, tErrorOut errorInfo) noexcept;

/// Finds the connections between the chassis and ports, configures them and lists them. Blocks until it is done, the
/// time is up or the host stops the program.
QOVNAI_API int32_t DAQAutoConfigureKBOLTSyncConnections(tTextIn devicesAndPorts, double timeout,
                                                        tTextArrayOut* configured, tErrorOut errorInfo) noexcept;

/// Lists the configured ports that are disconnected, and blocks likewise. `anyDisconnected` may be null; it is written
/// even when the call fails. Logged as "DAQVerifyKBOLTSyncConnections".
QOVNAI_API int32_t DAQAreConfiguredKBOLTSyncConnectionsDisconnected(tTextIn devicesAndPorts, double timeout,
                                                                    uint8_t* anyDisconnected,
                                                                    tTextArrayOut* disconnected,
                                                                    tErrorOut errorInfo) noexcept;
