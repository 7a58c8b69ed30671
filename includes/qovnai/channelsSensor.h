// Built-in, position and IEPE sensors.
// The parameters that all channel exports share are explained in channels.h.
#pragma once

#include "qovnai/types.h"

/// Reads the temperature sensor of a device or terminal block.
QOVNAI_API int32_t DAQCreateAITempBuiltInSensorChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                    tTextIn name, uint32_t units, tTextOut namesOut,
                                                    tErrorOut errorInfo) noexcept;

/// Measures linear position with a differential transformer.
QOVNAI_API int32_t DAQCreateAIPosLVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          double minVal, double maxVal, uint32_t units, double sensitivity,
                                          uint32_t sensitivityUnits, uint32_t excitationSource, double excitation,
                                          double excitationFrequency, uint32_t wireMode, tTextIn customScale,
                                          tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures angular position with a differential transformer.
QOVNAI_API int32_t DAQCreateAIPosRVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          double minVal, double maxVal, uint32_t units, double sensitivity,
                                          uint32_t sensitivityUnits, uint32_t excitationSource, double excitation,
                                          double excitationFrequency, uint32_t wireMode, tTextIn customScale,
                                          tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures distance with an eddy-current probe.
QOVNAI_API int32_t DAQCreateAIPosEddyCurrProxProbeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                       tTextIn name, double minVal, double maxVal, uint32_t units,
                                                       double sensitivity, uint32_t sensitivityUnits,
                                                       tTextIn customScale, tTextOut namesOut,
                                                       tErrorOut errorInfo) noexcept;

/// Measures acceleration with an IEPE sensor.
QOVNAI_API int32_t DAQCreateAIAccelChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                        uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                        double sensitivity, uint32_t sensitivityUnits, uint32_t excitationSource,
                                        double excitation, tTextIn customScale, tTextOut namesOut,
                                        tErrorOut errorInfo) noexcept;

/// Measures velocity with an IEPE sensor.
QOVNAI_API int32_t DAQCreateAIVelocityIEPEChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                               tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                               uint32_t units, double sensitivity, uint32_t sensitivityUnits,
                                               uint32_t excitationSource, double excitation, tTextIn customScale,
                                               tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures force with an IEPE sensor.
QOVNAI_API int32_t DAQCreateAIForceIEPEChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                            uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                            double sensitivity, uint32_t sensitivityUnits, uint32_t excitationSource,
                                            double excitation, tTextIn customScale, tTextOut namesOut,
                                            tErrorOut errorInfo) noexcept;

/// Measures sound pressure; the highest level, in decibels, takes the place of a range.
QOVNAI_API int32_t DAQCreateAIMicrophoneChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             uint32_t terminalConfig, uint32_t units, double sensitivity,
                                             double maxPressureLevel, uint32_t excitationSource, double excitation,
                                             tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;
