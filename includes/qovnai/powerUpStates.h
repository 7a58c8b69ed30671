// What the outputs of a device do when it powers up. `target` names the system that has the device, and the arrays of
// values are parallel to those of channels. The pointers to names and to results are required; after an error, the
// arrays that were not yet written are as they were.
#pragma once

#include "qovnai/types.h"

/// Stores the states of digital lines. Without an array of channels it does nothing, and succeeds.
QOVNAI_API int32_t DAQSetPowerUpStatesDigital(const tTextIn* device, const tTextArrayIn* channels,
                                              const tArrayIn<int32_t>* states, tErrorOut* errorInfo) noexcept;

/// Reads the digital lines and their states.
QOVNAI_API int32_t DAQGetPowerUpStatesDigital(const tTextIn* device, tTextArrayOut* channels,
                                              tArrayOut<int32_t>* states, tErrorOut* errorInfo) noexcept;

/// `DAQSetPowerUpStatesDigital` for a device of another system.
QOVNAI_API int32_t DAQSetRemotePowerUpStatesDigital(tTextIn target, const tTextIn* device, const tTextArrayIn* channels,
                                                    const tArrayIn<int32_t>* states, tErrorOut* errorInfo) noexcept;

/// `DAQGetPowerUpStatesDigital` for a device of another system.
QOVNAI_API int32_t DAQGetRemotePowerUpStatesDigital(tTextIn target, const tTextIn* device, tTextArrayOut* channels,
                                                    tArrayOut<int32_t>* states, tErrorOut* errorInfo) noexcept;

/// Stores whether digital lines are pulled up or down. Without an array of channels it does nothing, and succeeds.
QOVNAI_API int32_t DAQSetPowerUpStatesDigitalPullUpPullDown(tTextIn target, const tTextIn* device,
                                                            const tTextArrayIn* channels,
                                                            const tArrayIn<int32_t>* settings,
                                                            tErrorOut* errorInfo) noexcept;

/// Reads the digital lines and whether they are pulled up or down.
QOVNAI_API int32_t DAQGetPowerUpStatesDigitalPullUpPullDown(tTextIn target, const tTextIn* device,
                                                            tTextArrayOut* channels, tArrayOut<int32_t>* settings,
                                                            tErrorOut* errorInfo) noexcept;

/// Stores the signal level of the device's digital lines: 5 V (14619), 2.5 V (14620) or 3.3 V (14621).
QOVNAI_API int32_t DAQSetPowerUpStatesDigitalLogicFamily(const tTextIn* target, const tTextIn* device,
                                                         int32_t logicFamily, tErrorOut* errorInfo) noexcept;

/// Reads that signal level. `logicFamily` is required.
QOVNAI_API int32_t DAQGetPowerUpStatesDigitalLogicFamily(const tTextIn* target, const tTextIn* device,
                                                         int32_t* logicFamily, tErrorOut* errorInfo) noexcept;

/// Stores the levels of a device's voltage and current outputs. Values without their array of channels are ignored.
QOVNAI_API int32_t DAQSetPowerUpStatesStaticAO(tTextIn target, tTextIn device, const tTextArrayIn* voltageChannels,
                                               const tArrayIn<double>* voltages, const tTextArrayIn* currentChannels,
                                               const tArrayIn<double>* currents, tErrorOut errorInfo) noexcept;

/// Reads a device's voltage and current outputs and their levels.
QOVNAI_API int32_t DAQGetPowerUpStatesStaticAO(tTextIn target, tTextIn device, tTextArrayOut* voltageChannels,
                                               tArrayOut<double>* voltages, tTextArrayOut* currentChannels,
                                               tArrayOut<double>* currents, tErrorOut errorInfo) noexcept;

/// Stores the level and output type of each of some analog outputs. Without an array of channels the other two are
/// ignored.
QOVNAI_API int32_t DAQSetSubsetPowerUpStatesWithOutputTypeStaticAO(tTextIn target, const tTextArrayIn* channels,
                                                                   const tArrayIn<double>* values,
                                                                   const tArrayIn<int32_t>* types,
                                                                   tErrorOut errorInfo) noexcept;

/// Reads the name, level and output type of each analog output in a channel string.
QOVNAI_API int32_t DAQGetSubsetPowerUpStatesWithOutputTypeStaticAO(tTextIn target, tTextIn channels,
                                                                   tTextArrayOut* names, tArrayOut<double>* values,
                                                                   tArrayOut<int32_t>* types,
                                                                   tErrorOut errorInfo) noexcept;

/// `DAQSetSubsetPowerUpStatesWithOutputTypeStaticAO` with the types before the values.
QOVNAI_API int32_t DAQSetAnalogPowerUpStatesWithOutputType(tTextIn target, const tTextArrayIn* channels,
                                                           const tArrayIn<int32_t>* types,
                                                           const tArrayIn<double>* values,
                                                           tErrorOut errorInfo) noexcept;

/// `DAQGetSubsetPowerUpStatesWithOutputTypeStaticAO` with the types before the values.
QOVNAI_API int32_t DAQGetAnalogPowerUpStatesWithOutputType(tTextIn target, tTextIn channels, tTextArrayOut* names,
                                                           tArrayOut<int32_t>* types, tArrayOut<double>* values,
                                                           tErrorOut errorInfo) noexcept;
