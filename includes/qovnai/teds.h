// The electronic data sheets (TEDS) of sensors, reached through their physical channels.
#pragma once

#include "qovnai/types.h"

/// Gives the channel the data sheet in a file. An empty path, or "/", means no file.
QOVNAI_API int32_t DAQConfigureTeds(tTextIn physicalChannel, tTextIn filePath, tErrorOut errorInfo) noexcept;

/// The same in the hardware configuration that the handle names.
QOVNAI_API int32_t DAQConfigureRemoteTeds(uint32_t configuration, tTextIn physicalChannel, tTextIn filePath,
                                          tErrorOut errorInfo) noexcept;

/// Writes the data sheet in a file into the sensor.
QOVNAI_API int32_t DAQWriteToTedsFromFile(tTextIn physicalChannel, tTextIn filePath, int32_t basicOptions,
                                          tErrorOut errorInfo) noexcept;

/// Writes a bitstream into the sensor.
QOVNAI_API int32_t DAQWriteToTedsFromArray(tTextIn physicalChannel, tArrayIn<uint8_t> bitstream, int32_t basicOptions,
                                           tErrorOut errorInfo) noexcept;

/// Looks for data sheets in the sensors themselves. Not logged.
QOVNAI_API int32_t DAQScanForHardwareTeds(tTextIn hostname, tTextIn physicalChannel, tErrorOut errorInfo) noexcept;

/// Takes the data sheet from the channel.
QOVNAI_API int32_t DAQClearTeds(tTextIn physicalChannel, tErrorOut errorInfo) noexcept;

/// The same on another machine. Not logged.
QOVNAI_API int32_t DAQClearRemoteTeds(tTextIn hostname, tTextIn physicalChannel, tErrorOut errorInfo) noexcept;

/// Whether the channel has a data sheet, and of which template. Both pointers are required.
QOVNAI_API int32_t DAQIsTedsConfigured(tTextIn hostname, tTextIn physicalChannel, uint32_t* isConfigured,
                                       uint32_t* templateID, tErrorOut errorInfo) noexcept;

/// Undoes the changes that were not saved. Not logged.
QOVNAI_API int32_t DAQRevertTedsChanges(tTextIn hostname, tErrorOut errorInfo) noexcept;

/// Saves the channel's data sheet configuration.
QOVNAI_API int32_t DAQSaveTeds(tTextIn hostname, tTextIn physicalChannel, tErrorOut errorInfo) noexcept;

/// Creates the channel that the data sheet describes; the parameters are those of `DAQCreateChannel140`.
QOVNAI_API int32_t DAQCreateChannelAITeds140(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn physicalChannel,
                                             int32_t usageType, uint32_t channelType, uint32_t grouping,
                                             tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// The same without an application context.
QOVNAI_API int32_t DAQCreateChannelAITeds(tRefnum refnum, tTextIn name, tTextIn physicalChannel, int32_t usageType,
                                          uint32_t channelType, uint32_t grouping, tTextIn customScale,
                                          tTextOut namesOut, tErrorOut errorInfo) noexcept;
