// Adding channels to a task.
//
// Each export takes the application context (may be null) and the task's refnum; for a refnum that names no task yet,
// one is created in the application's store. `name` may be empty, and the driver then chooses the names. `namesOut`
// receives the names of the new channels, also when the driver refused some. `minVal` and `maxVal` are in `units`.
#pragma once

#include "qovnai/types.h"

/// A channel of any type; `usageType` is its measurement or output type. The name comes first here.
QOVNAI_API int32_t DAQCreateChannel140(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn physicalChannel,
                                       int32_t usageType, uint32_t channelType, uint32_t grouping, tTextIn customScale,
                                       tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// `DAQCreateChannel140` without an application context.
QOVNAI_API int32_t DAQCreateChannel(tRefnum refnum, tTextIn name, tTextIn physicalChannel, int32_t usageType,
                                    uint32_t channelType, uint32_t grouping, tTextIn customScale, tTextOut namesOut,
                                    tErrorOut errorInfo) noexcept;

// ---- Analog inputs of electrical quantities, acceleration and temperature.

/// Measures a voltage.
QOVNAI_API int32_t DAQCreateAIVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                          tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the RMS value of a voltage.
QOVNAI_API int32_t DAQCreateAIVoltageRMSChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                             tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures a current across a shunt; `shuntResistance`, in ohms, is that of an external one.
QOVNAI_API int32_t DAQCreateAICurrentChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                          uint32_t shuntLocation, double shuntResistance, tTextIn customScale,
                                          tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the RMS value of a current, likewise.
QOVNAI_API int32_t DAQCreateAICurrentRMSChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                             uint32_t shuntLocation, double shuntResistance, tTextIn customScale,
                                             tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures a charge. The scale's name is not trimmed.
QOVNAI_API int32_t DAQCreateAIChargeChannel(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                            uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                            tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures acceleration with a charge sensor. The scale's name is not trimmed.
QOVNAI_API int32_t DAQCreateAIAccelChargeChannel(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                                 uint32_t units, double sensitivity, uint32_t sensitivityUnits,
                                                 tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures acceleration with a 4-wire sensor on a DC voltage. The scale's name is not trimmed.
QOVNAI_API int32_t DAQCreateAIAccel4WireDCVoltageChannel(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                         tTextIn name, uint32_t terminalConfig, double minVal,
                                                         double maxVal, uint32_t units, double sensitivity,
                                                         uint32_t sensitivityUnits, uint32_t excitationSource,
                                                         double excitation, uint32_t useExcitForScaling,
                                                         tTextIn customScale, tTextOut namesOut,
                                                         tErrorOut errorInfo) noexcept;

/// Measures how often a voltage crosses `level`.
QOVNAI_API int32_t DAQCreateAIFreqVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, double minVal, double maxVal, uint32_t units, double level,
                                              double hysteresis, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// Measures a resistance with an excitation current.
QOVNAI_API int32_t DAQCreateAIResistanceChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                             uint32_t excitationSource, double excitation, tTextIn customScale,
                                             tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures temperature with a thermocouple; `cjcSource` chooses between `cjcVal`, `cjcChannel` and the built-in
/// sensor.
QOVNAI_API int32_t DAQCreateAIThrmcplChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          double minVal, double maxVal, uint32_t units, uint32_t thermocoupleType,
                                          uint32_t cjcSource, double cjcVal, tTextIn cjcChannel, tTextOut namesOut,
                                          tErrorOut errorInfo) noexcept;

/// Measures temperature with an RTD whose resistance at 0 degrees Celsius is `r0`.
QOVNAI_API int32_t DAQCreateAIRTDChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      double minVal, double maxVal, uint32_t units, uint32_t rtdType,
                                      uint32_t resistanceConfig, uint32_t excitationSource, double excitation,
                                      double r0, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures temperature with a thermistor on a current; `a`, `b` and `c` are its Steinhart-Hart coefficients.
QOVNAI_API int32_t DAQCreateAIThrmstrChanIex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                             uint32_t excitationSource, double excitation, double a, double b, double c,
                                             tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// The same on a voltage, with the reference resistor `r1`.
QOVNAI_API int32_t DAQCreateAIThrmstrChanVex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                             uint32_t excitationSource, double excitation, double a, double b, double c,
                                             double r1, tTextOut namesOut, tErrorOut errorInfo) noexcept;

// ---- Analog outputs.

/// Generates a voltage.
QOVNAI_API int32_t DAQCreateAOVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                          tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Generates a current.
QOVNAI_API int32_t DAQCreateAOCurrentChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          double minVal, double maxVal, uint32_t units, tTextIn customScale,
                                          tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Generates a periodic function.
QOVNAI_API int32_t DAQCreateAOFuncGenChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          uint32_t type, double frequency, double amplitude, double offset,
                                          tTextOut namesOut, tErrorOut errorInfo) noexcept;

// ---- Digital lines: a grouping of 0 makes a channel for each line, any other value one for all.

/// Reads lines.
QOVNAI_API int32_t DAQCreateDIChan(const uint32_t* app, tRefnum refnum, tTextIn lines, tTextIn name, uint32_t grouping,
                                   tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Drives lines.
QOVNAI_API int32_t DAQCreateDOChan(const uint32_t* app, tRefnum refnum, tTextIn lines, tTextIn name, uint32_t grouping,
                                   tTextOut namesOut, tErrorOut errorInfo) noexcept;
