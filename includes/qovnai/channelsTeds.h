// Sensors that carry a data sheet, from which the driver takes what describes the sensor itself.
// The parameters that all channel exports share are explained in channels.h.
#pragma once

#include "qovnai/types.h"

/// A voltage.
QOVNAI_API int32_t DAQCreateTEDSAIVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                              uint32_t units, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// A current across a shunt.
QOVNAI_API int32_t DAQCreateTEDSAICurrentChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                              uint32_t units, uint32_t shuntLocation, double shuntResistance,
                                              tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// A thermocouple; the data sheet gives its type.
QOVNAI_API int32_t DAQCreateTEDSAIThrmcplChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, double minVal, double maxVal, uint32_t units,
                                              uint32_t cjcSource, double cjcVal, tTextIn cjcChannel, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// An RTD; the data sheet gives its type and resistance.
QOVNAI_API int32_t DAQCreateTEDSAIRTDChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                          uint32_t excitationSource, double excitation, tTextOut namesOut,
                                          tErrorOut errorInfo) noexcept;

/// A thermistor on a current; the data sheet gives its coefficients.
QOVNAI_API int32_t DAQCreateTEDSAIThrmstrChanIex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, double minVal, double maxVal, uint32_t units,
                                                 uint32_t resistanceConfig, uint32_t excitationSource,
                                                 double excitation, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// A thermistor on a voltage, with the reference resistor `r1`.
QOVNAI_API int32_t DAQCreateTEDSAIThrmstrChanVex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, double minVal, double maxVal, uint32_t units,
                                                 uint32_t resistanceConfig, uint32_t excitationSource,
                                                 double excitation, double r1, tTextOut namesOut,
                                                 tErrorOut errorInfo) noexcept;

/// A resistance.
QOVNAI_API int32_t DAQCreateTEDSAIResistanceChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, double minVal, double maxVal, uint32_t units,
                                                 uint32_t resistanceConfig, uint32_t excitationSource,
                                                 double excitation, tTextIn customScale, tTextOut namesOut,
                                                 tErrorOut errorInfo) noexcept;

/// A strain gage; the data sheet gives the bridge and the gage's constants.
QOVNAI_API int32_t DAQCreateTEDSAIStrainGageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, double minVal, double maxVal, uint32_t units,
                                                 double leadResistance, double initialVoltage,
                                                 uint32_t excitationSource, double excitation, tTextIn customScale,
                                                 tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// A force sensor; the data sheet gives the bridge and its scale.
QOVNAI_API int32_t DAQCreateTEDSAIForceBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                  tTextIn name, double minVal, double maxVal, uint32_t units,
                                                  uint32_t excitationSource, double excitation, tTextIn customScale,
                                                  tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// A pressure sensor; the data sheet gives the bridge and its scale.
QOVNAI_API int32_t DAQCreateTEDSAIPressureBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                     tTextIn name, double minVal, double maxVal, uint32_t units,
                                                     uint32_t excitationSource, double excitation, tTextIn customScale,
                                                     tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// A torque sensor; the data sheet gives the bridge and its scale.
QOVNAI_API int32_t DAQCreateTEDSAITorqueBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                   tTextIn name, double minVal, double maxVal, uint32_t units,
                                                   uint32_t excitationSource, double excitation, tTextIn customScale,
                                                   tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// The voltage ratio of a bridge.
QOVNAI_API int32_t DAQCreateTEDSAIBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                             double excitation, tTextIn customScale, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;

/// The voltage of a sensor that needs excitation.
QOVNAI_API int32_t DAQCreateTEDSAIVoltageChanWithExcit(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                       tTextIn name, uint32_t terminalConfig, double minVal,
                                                       double maxVal, uint32_t units, uint32_t excitationSource,
                                                       double excitation, tTextIn customScale, tTextOut namesOut,
                                                       tErrorOut errorInfo) noexcept;

/// Linear position; the data sheet gives the sensitivity, here and below.
QOVNAI_API int32_t DAQCreateTEDSAIPosLVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, double minVal, double maxVal, uint32_t units,
                                              uint32_t excitationSource, double excitation, double excitationFrequency,
                                              uint32_t wireMode, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// Angular position.
QOVNAI_API int32_t DAQCreateTEDSAIPosRVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, double minVal, double maxVal, uint32_t units,
                                              uint32_t excitationSource, double excitation, double excitationFrequency,
                                              uint32_t wireMode, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// An IEPE accelerometer.
QOVNAI_API int32_t DAQCreateTEDSAIAccelChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                            uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                            uint32_t excitationSource, double excitation, tTextIn customScale,
                                            tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// An IEPE force sensor.
QOVNAI_API int32_t DAQCreateTEDSAIForceIEPEChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                                uint32_t units, uint32_t excitationSource, double excitation,
                                                tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// A microphone.
QOVNAI_API int32_t DAQCreateTEDSAIMicrophoneChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, uint32_t terminalConfig, uint32_t units,
                                                 double maxPressureLevel, uint32_t excitationSource, double excitation,
                                                 tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;
